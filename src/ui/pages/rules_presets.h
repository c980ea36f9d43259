// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "project/rule_presets.h"

#include <QObject>
#include <QString>

#include <functional>

class QMenu;
class QToolButton;
class QWidget;

// The presets of the rules page: a "Presets" button whose menu saves the project's rules as a
// preset, applies a saved one to the project (one undoable edit) and opens "Manage Presets".
namespace zentavo::ui {

class IPageHost;
class TPresetsDialog;

class TRulesPresets : public QObject {
    Q_OBJECT

public:
    TRulesPresets(IPageHost& host, QWidget* parent);

    QToolButton* Button() const { return m_button; }
    QMenu* Menu() const { return m_menu; }
    // The submenu of the saved presets, rebuilt whenever it opens.
    QMenu* ApplyMenu() const { return m_applyMenu; }

    // "Save Rules as Preset...": asks a name (and before replacing a preset of the user's).
    void SaveRulesAsPreset();
    // Puts the named preset's rules into the project; a preset that cannot be read is reported
    // and changes nothing.
    void ApplyPreset(const QString& name);
    void ManagePresets();
    // Fills the "Apply Preset" submenu from the presets as they are now.
    void RebuildApplyMenu();

    // Where presets are kept: the user's folder and the installed ones. Tests point it elsewhere.
    std::function<TPresetStore()> Store;
    // Asks for a preset name (caption, label, proposed text); empty when the user cancels.
    std::function<QString(const QString& caption, const QString& label, const QString& text)>
        AskName;
    // Runs "Manage Presets" modally; tests script it.
    std::function<void(TPresetsDialog& dialog)> RunManageDialog;

Q_SIGNALS:
    // A preset's rules are now the project's: the page shows them.
    void RulesApplied();

private:
    IPageHost& m_host;
    QWidget* m_parent;
    QToolButton* m_button = nullptr;
    QMenu* m_menu = nullptr;
    QMenu* m_applyMenu = nullptr;
};

} // namespace zentavo::ui
