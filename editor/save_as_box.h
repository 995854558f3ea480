#pragma once

#include <QString>

#include "platform/services.h"

namespace editor {

inline const QString kSaveAsTitle = QStringLiteral("Save Item As");
inline const QString kSaveAsDefaultExt = QStringLiteral("itm");
inline const QString kItemFileFilter =
    QStringLiteral("Item Files (*.itm)|*.itm|Zorvanes Item Files (*.zif)|*.zif");

// Gives the editor's Save As dialog its title, filters and default
// extension. The chosen filter is left alone: the dialog keeps the user's
// last choice from one save to the next.
void DesignSaveAsBox(platform::SaveAsDialog& box);

}  // namespace editor
