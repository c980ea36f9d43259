// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "project/rule_presets.h"

#include <QDialog>
#include <QString>

#include <functional>

class QListWidget;
class QPushButton;

// "Manage Presets": the saved rule presets in a list, the user's to rename and delete, the
// installed ones shown but left alone, and the presets folder to open in the file manager.
namespace zentavo::ui {

class IUserPrompts;

class TPresetsDialog : public QDialog {
    Q_OBJECT

public:
    TPresetsDialog(TPresetStore store, IUserPrompts& prompts, QWidget* parent = nullptr);

    // Asks for a preset name (caption, label, proposed text); empty when the user cancels. An
    // input dialog in the program; tests script it.
    std::function<QString(const QString& caption, const QString& label, const QString& text)>
        AskName;
    // Shows a folder in the file manager; tests record it.
    std::function<void(const QString& folder)> OpenFolder;

    // The list's texts, as shown.
    QStringList Items() const;
    // Selects the preset of that name in the list; false when there is none.
    bool Select(const QString& name);

    void RenameSelected();
    void DeleteSelected();
    void OpenPresetsFolder();

private:
    void reload(const QString& selected);
    void updateButtons();
    const TPresetEntry* selected() const;

    TPresetStore m_store;
    IUserPrompts& m_prompts;
    std::vector<TPresetEntry> m_entries;
    QListWidget* m_list = nullptr;
    QPushButton* m_rename = nullptr;
    QPushButton* m_delete = nullptr;
};

// The input dialog that asks for a preset name: empty when the user cancels.
QString askPresetName(QWidget* parent, const QString& caption, const QString& label,
                      const QString& text);

} // namespace zentavo::ui
