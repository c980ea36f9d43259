// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/rules_presets.h"

#include "project/project_error.h"
#include "project/zentavo_project.h"
#include "ui/dialogs/presets_dialog.h"
#include "ui/pages/page_host.h"
#include "ui/services/user_prompts.h"
#include "ui/services/widget_hints.h"

#include <QMenu>
#include <QToolButton>

namespace zentavo::ui {

TRulesPresets::TRulesPresets(IPageHost& host, QWidget* parent)
    : QObject(parent), m_host(host), m_parent(parent) {
    // Store, AskName and RunManageDialog are replaceable function members. Store builds a new
    // store from the user's folder and the installed folders on every call.
    Store = [] { return TPresetStore(userPresetFolder(), installedPresetFolders()); };
    AskName = [parent](const QString& caption, const QString& label, const QString& text) {
        return askPresetName(parent, caption, label, text);
    };
    RunManageDialog = [](TPresetsDialog& dialog) { dialog.exec(); };

    m_menu = new QMenu(parent);
    m_menu->setObjectName(QStringLiteral("MnuPresets"));
    m_menu->setToolTipsVisible(true);
    QAction* save =
        m_menu->addAction(tr("Save Rules as Preset..."), this, &TRulesPresets::SaveRulesAsPreset);
    save->setObjectName(QStringLiteral("MnuSavePreset"));
    setHint(save, tr("Save the rules and the main action under a name, to use them again"));
    m_applyMenu = m_menu->addMenu(tr("Apply Preset"));
    m_applyMenu->setObjectName(QStringLiteral("MnuApplyPreset"));
    m_applyMenu->setToolTipsVisible(true);
    // The apply submenu is rebuilt each time it opens, so it lists the presets present at that
    // moment.
    connect(m_applyMenu, &QMenu::aboutToShow, this, &TRulesPresets::RebuildApplyMenu);
    QAction* manage =
        m_menu->addAction(tr("Manage Presets..."), this, &TRulesPresets::ManagePresets);
    manage->setObjectName(QStringLiteral("MnuManagePresets"));

    m_button = new QToolButton;
    m_button->setObjectName(QStringLiteral("BtnPresets"));
    m_button->setText(tr("Presets"));
    m_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_button->setMenu(m_menu);
    setHint(m_button, tr("Rule presets: save these rules, or put saved ones in their place"));
}

void TRulesPresets::RebuildApplyMenu() {
    m_applyMenu->clear();
    const std::vector<TPresetEntry> entries = Store().List();
    bool installedSeen = false;
    for (const TPresetEntry& entry : entries) {
        // A separator goes before the first installed preset, but only when entries are already
        // listed above it.
        if (entry.Installed && !installedSeen) {
            installedSeen = true;
            if (!m_applyMenu->isEmpty())
                m_applyMenu->addSeparator();
        }
        QAction* action = m_applyMenu->addAction(entry.Name);
        if (!entry.Error.isEmpty()) {
            // Listed so that the user sees why it is missing, but never applied.
            action->setText(tr("%1 (cannot be read)").arg(entry.Name));
            action->setEnabled(false);
            action->setToolTip(entry.Error);
            continue;
        }
        // The name is captured by value, so the action still applies the right preset after the
        // entries vector is gone.
        const QString name = entry.Name;
        connect(action, &QAction::triggered, this, [this, name] { ApplyPreset(name); });
    }
    // With no presets at all, a disabled "Empty" item keeps the submenu from showing blank.
    if (entries.empty())
        m_applyMenu->addAction(tr("Empty"))->setEnabled(false);
}

void TRulesPresets::ApplyPreset(const QString& name) {
    TPresetRules rules;
    try {
        // A load failure is shown to the user, and the project stays unchanged.
        rules = Store().Load(name);
    } catch (const ProjectError& e) {
        m_host.Prompts().ShowError(e.message());
        return;
    }
    m_host.Project().ApplyRules(rules.FilenameActions, rules.ExtensionActions, rules.Renaming);
    // The rules page reacts by rebuilding both grids and the main action from the project.
    Q_EMIT RulesApplied();
}

void TRulesPresets::SaveRulesAsPreset() {
    const QString name = AskName(tr("Save Rules as Preset"), tr("Name of the preset:"), QString());
    // An empty name means the user cancelled.
    if (name.isEmpty())
        return;
    IUserPrompts& prompts = m_host.Prompts();
    const TPresetStore store = Store();
    const QString refusal = presetNameRefusal(name);
    if (!refusal.isEmpty()) {
        prompts.ShowError(refusal);
        return;
    }
    // Only an existing user preset asks for confirmation before it is replaced.
    if (store.UserPresetExists(name) &&
        !prompts.AskYesNo(tr("A preset named '%1' already exists. Replace it?").arg(name)))
        return;
    const TZentavoProject& project = m_host.Project();
    try {
        // Saves both action lists and the main action, as the project holds them. A save failure
        // is reported, not rethrown.
        store.Save(name, {project.FilenameActionList(), project.ExtensionActionList(),
                          project.Renaming()});
    } catch (const ProjectError& e) {
        prompts.ShowError(e.message());
    }
}

void TRulesPresets::ManagePresets() {
    TPresetsDialog dialog(Store(), m_host.Prompts(), m_parent);
    // The manage dialog asks for names through the same function, so a test that replaces AskName
    // covers it too.
    dialog.AskName = AskName;
    RunManageDialog(dialog);
}

} // namespace zentavo::ui
