#pragma once
// The Compare Tests window's Copy: the table as cells a spreadsheet pastes
// one by one, as tab-separated text and as an HTML table whose changes are
// coloured as the window colours them.

#include <QColor>
#include <QString>

#include "analysis/compare/TestComparison.h"

class QMimeData;

namespace kodra {

// The background of a change better or worse than the reference's; none
// (an invalid colour) for the others.
QColor ChangeColour(ChangeVerdict verdict);

// The cells of `comparison`, the records' text and the file names as
// Unicode.
QString ComparisonTabText(const TestComparison& comparison);
QString ComparisonHtml(const TestComparison& comparison);

// Both on the clipboard.
void CopyComparison(const TestComparison& comparison);

}  // namespace kodra
