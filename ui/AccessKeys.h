#pragma once
// Access keys for captions that carry none: every caption of one scope (a
// tab of an entry window, with the menus and buttons around it) gets a
// letter of its own, so that Alt and that letter reach its control. As
// many captions as possible get one; a word's first letter is preferred.

#include <QString>
#include <QStringList>

namespace kodra {

// `captions` with "&" before each chosen letter (and any "&" of their own
// doubled), none of the letters in `taken` (lower case) and no two alike.
// A caption whose letters are all spoken for stays without a key.
QStringList WithAccessKeys(const QStringList& captions, const QString& taken);

// The letter that Alt reaches in a caption with an access key, lower case;
// a null character when there is none.
QChar AccessKeyOf(const QString& caption);

}  // namespace kodra
