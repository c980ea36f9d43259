// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/services/update_page.h"

#include <QDialog>

#include <functional>

class QLabel;

// "Software Update": the newer version the version-history page announces, with its changes, an
// "OK" button and "Visit Site", which opens the page in the browser.
namespace zentavo::ui {

class TUpdateFrm : public QDialog {
    Q_OBJECT

public:
    explicit TUpdateFrm(const TUpdateInfo& info, QWidget* parent = nullptr);

    // The text the dialog shows for the information.
    static QString Message(const TUpdateInfo& info);
    QString Text() const;

    // Opens an address in the browser; the desktop's default browser unless replaced.
    std::function<void(const QString& address)> OpenAddress;

private:
    void visitSite();

    TUpdateInfo m_info;
    QLabel* m_text = nullptr;
};

// Opens an http or https address in the desktop's default browser, after browserAddress; any
// other address is ignored. False when nothing could be opened.
bool URLGo(const QString& address);

} // namespace zentavo::ui
