#pragma once
// The images of the toolbar buttons, drawn for the program (a fresh machine
// has no icon theme): "Back", "Open", "Save", "Print", "Bold", "Italic",
// "Help".

#include <QIcon>
#include <QString>

namespace kodra {

// The image keyed `key`; a null icon for a key without one.
QIcon ToolbarIcon(const QString& key);

}  // namespace kodra
