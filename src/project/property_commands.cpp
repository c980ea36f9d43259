// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/project_commands.h"

namespace zentavo {

TChangeStringPropertyCommand::TChangeStringPropertyCommand(TZentavoProject* AProject,
                                                           QString APropertyName, QString AValue)
    : TProjectCommand(AProject), FPropertyName(std::move(APropertyName)),
      FValue(std::move(AValue)) {}

// Swaps the values: reads the project's current value, sets the stored one, then keeps the
// previous one. So each call reverses the last. Example: project "A", stored "B" becomes project
// "B", stored "A". With no project it changes nothing and returns 0.
int TChangeStringPropertyCommand::Execute() {
    if (FProject) {
        QString previous = FProject->GetStringProperty(FPropertyName);
        {
            TProjectLock lock(*FProject);
            // The setter runs while a TProjectLock on the project is held.
            FProject->SetStringProperty(FPropertyName, FValue);
        }
        // The stored value changes only after the setter returns, so a throwing setter leaves the
        // command as it was.
        FValue = std::move(previous);
    }
    return 0;
}

QString TChangeStringPropertyCommand::GetData() const {
    return QStringLiteral("Type=ChangeStringProperty;PropertyName=") + FPropertyName;
}

TChangeIntegerPropertyCommand::TChangeIntegerPropertyCommand(TZentavoProject* AProject,
                                                             QString APropertyName, int AValue)
    : TProjectCommand(AProject), FPropertyName(std::move(APropertyName)), FValue(AValue) {}

// The same swap for an integer. Example: project 0, stored 2 becomes project 2, stored 0.
int TChangeIntegerPropertyCommand::Execute() {
    if (FProject) {
        const int previous = FProject->GetIntegerProperty(FPropertyName);
        {
            TProjectLock lock(*FProject);
            FProject->SetIntegerProperty(FPropertyName, FValue);
        }
        FValue = previous;
    }
    return 0;
}

QString TChangeIntegerPropertyCommand::GetData() const {
    return QStringLiteral("Type=ChangeIntegerProperty;PropertyName=") + FPropertyName;
}

TInvertBooleanPropertyCommand::TInvertBooleanPropertyCommand(TZentavoProject* AProject,
                                                             QString APropertyName)
    : TProjectCommand(AProject), FPropertyName(std::move(APropertyName)) {}

// Stores no value and flips the current one on each call. Execute, Undo and Redo each toggle, so
// they restore the right value only when called in history order. Here the lock lasts to the end
// of the block, which covers the setter.
int TInvertBooleanPropertyCommand::Execute() {
    if (FProject) {
        const bool current = FProject->GetBooleanProperty(FPropertyName);
        TProjectLock lock(*FProject);
        FProject->SetBooleanProperty(FPropertyName, !current);
    }
    return 0;
}

QString TInvertBooleanPropertyCommand::GetData() const {
    return QStringLiteral("Type=InvertBooleanProperty;PropertyName=") + FPropertyName;
}

} // namespace zentavo
