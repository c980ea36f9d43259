// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/tokenizer.h"

#include <gtest/gtest.h>

using namespace zentavo;

namespace {

// Collects each token's text so that a failed check can print the whole token list.
QStringList texts(const TScriptTokens& tokens) {
    QStringList out;
    for (const TScriptToken& t : tokens)
        out.append(t.TokenString);
    return out;
}

} // namespace

// The three options keep blanks, keep comments and report errors, as the tests below show by
// turning them off.
TEST(Tokenizer, KindsOfEveryTokenClass) {
    const TokenizeResult r =
        tokenizeScript(u"abc_1 12 1.5e-3 -7 + $1F 'it''s' <= <> > \\n \\x {c} // tail\n( ,"_qs,
                       TokenizeOptions{true, true, true});
    ASSERT_FALSE(r.error.isError());
    // Operators such as + and $-prefixed hex numbers come out with the integer kind, and
    // comparisons come out as symbols. '\\n' is an escape while '\\x' splits into two symbols.
    // Parentheses and commas use their own character as their kind.
    const QList<std::pair<QString, quint16>> expected{
        {"abc_1", tkSymbol}, {"12", tkInteger},  {"1.5e-3", tkFloat},    {"-7", tkInteger},
        {"+", tkInteger},    {"$1F", tkInteger}, {"'it''s'", tkString},  {"<=", tkSymbol},
        {"<>", tkSymbol},    {">", tkSymbol},    {"\\n", tkEscape},      {"\\", tkSymbol},
        {"x", tkSymbol},     {"{c}", tkComment}, {"// tail", tkComment}, {"(", u'('},
        {",", u','}};
    ASSERT_EQ(r.tokens.size(), expected.size()) << texts(r.tokens).join(u'|').toStdString();
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(r.tokens[i].TokenString, expected[i].first) << i;
        EXPECT_EQ(r.tokens[i].TokenType, expected[i].second) << i;
    }
}

// Each token's BlanksBeforeToken plus its text, then trailingBlanks, gives back the input exactly,
// with the CR LF and the comment included. TokenPos indexes the token within the input.
TEST(Tokenizer, BlanksAndPositionsRebuildTheText) {
    const QString text = u"  upper( 'a' ) {x}\r\n+ 1 "_qs;
    const TokenizeResult r = tokenizeScript(text, TokenizeOptions{true, true, true});
    QString rebuilt;
    for (const TScriptToken& t : r.tokens) {
        rebuilt += t.BlanksBeforeToken + t.TokenString;
        EXPECT_EQ(text.mid(t.TokenPos, t.TokenString.size()), t.TokenString);
    }
    EXPECT_EQ(rebuilt + r.trailingBlanks, text);
}

// When blanks are dropped, BlanksBeforeToken stays empty. When blanks are kept but comments
// dropped, the gaps on both sides of a comment merge, so ' ' and a tab give ' \t'.
TEST(Tokenizer, DroppedBlanksAndComments) {
    const TokenizeResult r =
        tokenizeScript(u"{a} 1 // b\n 2"_qs, TokenizeOptions{false, false, true});
    EXPECT_EQ(texts(r.tokens), QStringList({"1", "2"}));
    EXPECT_TRUE(r.tokens[1].BlanksBeforeToken.isEmpty());
    const TokenizeResult kept = tokenizeScript(u"1 {a}\t2"_qs, TokenizeOptions{true, false, true});
    EXPECT_EQ(kept.tokens[1].BlanksBeforeToken, u" \t"_qs);
}

// The offset 5 is the index of the quote after '1 +\r\n', and CR LF counts as one line break.
// Tokens before the bad string are still returned. When errors are not reported, the bad string is
// simply left out.
TEST(Tokenizer, UnterminatedStringStopsWithLineNumber) {
    const TokenizeResult reported =
        tokenizeScript(u"1 +\r\n'abc\r\n+ 2"_qs, TokenizeOptions{true, false, true});
    EXPECT_EQ(texts(reported.tokens), QStringList({"1", "+"}));
    EXPECT_EQ(reported.error.message(), u"Invalid string constant on line 2"_qs);
    EXPECT_EQ(reported.error.offset, 5);

    const TokenizeResult ignored =
        tokenizeScript(u"1 'abc"_qs, TokenizeOptions{true, false, false});
    EXPECT_EQ(texts(ignored.tokens), QStringList({"1"}));
    EXPECT_FALSE(ignored.error.isError());
}

TEST(Tokenizer, NonAsciiLettersFormIdentifiers) {
    const TokenizeResult r = tokenizeScript(u"имя_1 + 'ї€'"_qs);
    EXPECT_EQ(texts(r.tokens), QStringList({u"имя_1"_qs, "+", u"'ї€'"_qs}));
    EXPECT_EQ(r.tokens[0].TokenType, tkSymbol);
}

// A minus right after a number starts the next number, so '2-3' gives '2' and '-3'. The exponent
// stops before 'x', a leading dot is its own token, and '1.2.3' stays one token.
TEST(Tokenizer, NumbersStopWhereTheGrammarEnds) {
    EXPECT_EQ(texts(tokenizeScript(u"2-3 1e+5x .5 1.2.3"_qs).tokens),
              QStringList({"2", "-3", "1e+5", "x", ".", "5", "1.2.3"}));
}

// The third constructor argument is the index to start at, and next returns false once the text is
// used up.
TEST(Tokenizer, StartsAtAnOffset) {
    ScriptTokenizer tokenizer(u"abc def"_qs, TokenizeOptions{}, 4);
    TScriptToken token;
    ASSERT_TRUE(tokenizer.next(token));
    EXPECT_EQ(token.TokenString, u"def"_qs);
    EXPECT_EQ(token.TokenPos, 4);
    EXPECT_FALSE(tokenizer.next(token));
}

TEST(Tokenizer, KindNamesForMessages) {
    EXPECT_EQ(tokenKindName(tkString), u"string"_qs);
    EXPECT_EQ(tokenKindName(u'('), u"'('"_qs);
}
