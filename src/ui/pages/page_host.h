// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What a page of the main window may ask of the window: the project, the prompts, the
// environment settings, the icon cache, the status bar, and what another page holds. Pages never
// reach into the window's own members or into each other's widgets.
namespace zentavo {
class TZentavoProject;
}

namespace zentavo::ui {

class IUserPrompts;
class TFileExtBitmaps;
class TGridPopupMenu;
class TProgressFrm;
struct TEnvironmentSettings;

class IPageHost {
public:
    virtual ~IPageHost() = default;

    virtual TZentavoProject& Project() = 0;
    virtual IUserPrompts& Prompts() = 0;
    virtual TEnvironmentSettings& Settings() = 0;
    virtual TFileExtBitmaps& Icons() = 0;
    // True while controls are being filled from the project: handlers then write nothing back.
    virtual bool Updating() const = 0;
    // Status panel 0 (the long hint, scan progress).
    virtual void SetStatusText(const QString& text) = 0;
    // Recomputes the counter of status panel 1. selectionChange: the counter shows the current
    // row's number ("3/10") rather than the count alone.
    virtual void UpdateStatusCounter(bool selectionChange) = 0;
    // Whether the target location chosen is "Use the following folder:", also while its folder
    // is still blank (a run then asks for one).
    virtual bool UseTargetFolder() const = 0;
    // The popup menu that every grid and list box of the window shares; nullptr until the page
    // "Select files" has made it.
    virtual TGridPopupMenu* PopupMenu() const = 0;
};

} // namespace zentavo::ui
