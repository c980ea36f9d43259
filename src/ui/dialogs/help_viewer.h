// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

// The help window: the program's HTML help pages in a browser with Back, Forward and Home. One
// window serves every request; asking for another topic shows it in the same window.
namespace zentavo::ui {

class IUserPrompts;

// Whether a link leaves the help pages: web and mail addresses open in the desktop's programs,
// everything else is a help page (or a place in one) shown in the help window.
bool isExternalHelpLink(const QUrl& url);

class THelpViewer : public QWidget {
    Q_OBJECT

public:
    explicit THelpViewer(QWidget* parent = nullptr);

    // Shows the topic's page in the help window, creating the window on first use and raising it
    // afterwards. A topic without a page gives the error "File '...' does not exist." through the
    // prompts, naming the page's path, and opens nothing.
    static void ShowTopic(QWidget* parent, IUserPrompts& prompts, const QString& topic);
    // The help window while it exists, else nullptr.
    static THelpViewer* Instance();

    // Shows a page of the help (a qrc: address, optionally with a "#place").
    void ShowPage(const QUrl& url);
    QUrl CurrentPage() const;
    QTextBrowser* Browser() const { return m_browser; }

private:
    void OnLinkClicked(const QUrl& url);
    void UpdateTitle();

    QTextBrowser* m_browser = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    QToolButton* m_home = nullptr;
};

} // namespace zentavo::ui
