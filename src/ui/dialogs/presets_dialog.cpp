// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/presets_dialog.h"

#include "platform/file_name.h"
#include "project/project_error.h"
#include "ui/services/user_prompts.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace zentavo::ui {

// The result is trimmed, so input of only spaces becomes empty, which callers treat as cancel. A
// cancelled dialog also returns an empty string.
QString askPresetName(QWidget* parent, const QString& caption, const QString& label,
                      const QString& text) {
    bool ok = false;
    const QString name =
        QInputDialog::getText(parent, caption, label, QLineEdit::Normal, text, &ok).trimmed();
    return ok ? name : QString();
}

// The store is taken by value and moved in. Every list, rename and remove goes through this
// dialog's own copy.
TPresetsDialog::TPresetsDialog(TPresetStore store, IUserPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_store(std::move(store)), m_prompts(prompts) {
    setObjectName(QStringLiteral("FrmPresets"));
    setWindowTitle(tr("Manage Presets"));
    // Default hooks are set in the constructor. Because they are public members, they can be
    // replaced afterwards, before any button is used.
    AskName = [this](const QString& caption, const QString& label, const QString& text) {
        return askPresetName(this, caption, label, text);
    };
    OpenFolder = [](const QString& folder) {
        QDesktopServices::openUrl(QUrl(platform::fileUrlOfPath(folder)));
    };

    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("LstPresets"));
    m_rename = new QPushButton(tr("&Rename..."));
    m_rename->setObjectName(QStringLiteral("BtnRenamePreset"));
    m_delete = new QPushButton(tr("&Delete"));
    m_delete->setObjectName(QStringLiteral("BtnDeletePreset"));
    auto* open = new QPushButton(tr("&Open Folder"));
    open->setObjectName(QStringLiteral("BtnOpenPresetsFolder"));
    open->setToolTip(m_store.UserFolder());
    connect(m_rename, &QPushButton::clicked, this, &TPresetsDialog::RenameSelected);
    connect(m_delete, &QPushButton::clicked, this, &TPresetsDialog::DeleteSelected);
    connect(open, &QPushButton::clicked, this, &TPresetsDialog::OpenPresetsFolder);
    // Every change of the current row re-checks whether Rename and Delete apply.
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_rename);
    buttons->addWidget(m_delete);
    buttons->addWidget(open);
    buttons->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addWidget(m_list, 1);
    row->addLayout(buttons);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close);
    close->button(QDialogButtonBox::Close)->setText(tr("Close"));
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Presets installed with the program cannot be renamed or "
                                    "deleted; save one under a new name to change it.")));
    layout->addLayout(row, 1);
    layout->addWidget(close);
    resize(520, 340);
    // An empty name matches no preset, so the first preset, if any, is selected.
    reload(QString());
}

// Rebuilds m_entries and the list rows together, so row i always shows m_entries[i], which
// selected() relies on. An installed preset "A" that cannot be read shows as "A (installed)
// (cannot be read)" in red, with the error as its tooltip.
void TPresetsDialog::reload(const QString& selectedName) {
    m_entries = m_store.List();
    m_list->clear();
    for (const TPresetEntry& entry : m_entries) {
        QString text = entry.Name;
        if (entry.Installed)
            text += tr(" (installed)");
        if (!entry.Error.isEmpty())
            text += tr(" (cannot be read)");
        auto* item = new QListWidgetItem(text, m_list);
        item->setToolTip(entry.Error.isEmpty() ? entry.Path : entry.Error);
        if (!entry.Error.isEmpty())
            item->setForeground(Qt::red);
    }
    // An unknown or empty name falls back to row 0. An empty list has no current row, so
    // updateButtons disables both buttons.
    if (!Select(selectedName) && !m_entries.empty())
        m_list->setCurrentRow(0);
    updateButtons();
}

QStringList TPresetsDialog::Items() const {
    QStringList items;
    for (int i = 0; i < m_list->count(); ++i)
        items.append(m_list->item(i)->text());
    return items;
}

bool TPresetsDialog::Select(const QString& name) {
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].Name == name) {
            m_list->setCurrentRow(int(i));
            return true;
        }
    }
    return false;
}

// currentRow is -1 when nothing is selected. The bounds check turns that, or any stale row, into
// nullptr.
const TPresetEntry* TPresetsDialog::selected() const {
    const int row = m_list->currentRow();
    return row >= 0 && size_t(row) < m_entries.size() ? &m_entries[size_t(row)] : nullptr;
}

void TPresetsDialog::updateButtons() {
    const TPresetEntry* entry = selected();
    m_rename->setEnabled(entry && !entry->Installed);
    m_delete->setEnabled(entry && !entry->Installed);
}

// Installed presets are refused again here because the method is public and can run while its
// button is disabled. The name is copied because reload replaces m_entries, which invalidates the
// entry pointer.
void TPresetsDialog::RenameSelected() {
    const TPresetEntry* entry = selected();
    if (!entry || entry->Installed)
        return;
    const QString name = entry->Name;
    const QString newName = AskName(tr("Rename Preset"), tr("New name of the preset:"), name);
    // A cancelled prompt or an unchanged name does nothing.
    if (newName.isEmpty() || newName == name)
        return;
    try {
        m_store.Rename(name, newName);
    } catch (const ProjectError& e) {
        m_prompts.ShowError(e.message());
        return;
    }
    // The list is reloaded only after a successful rename, with the new name selected. On an error
    // the list stays as it was.
    reload(newName);
}

void TPresetsDialog::DeleteSelected() {
    const TPresetEntry* entry = selected();
    if (!entry || entry->Installed)
        return;
    const QString name = entry->Name;
    if (!m_prompts.AskYesNo(tr("Delete the preset '%1'?").arg(name)))
        return;
    try {
        m_store.Remove(name);
    } catch (const ProjectError& e) {
        m_prompts.ShowError(e.message());
    }
    // The list is reloaded even when removal failed, so it shows what the store now lists. The
    // selection returns to the first row.
    reload(QString());
}

void TPresetsDialog::OpenPresetsFolder() {
    // The folder is made when missing, so that the user can put presets there.
    QDir().mkpath(m_store.UserFolder());
    OpenFolder(m_store.UserFolder());
}

} // namespace zentavo::ui
