// The FILE and CHARACTER panel, drawn once at start-up inside hot zone 3 with a double frame and a
// drop shadow: the CHARACTER section (the character strip of the current page and the character
// button bar) and the FILE section (path, file name, free bytes, file buttons, version line).
// Drawing it fixes the start values of the FileContext and records every PanelAnchor.
#pragma once

#include "console/console.h"
#include "dos/dos_services.h"
#include "common/file_context.h"
#include "common/panel_anchors.h"
#include "common/shared_tables.h"

namespace tessalum {

// Needs hot zone 3 and the current character page of tables. Fills all four fields of context
// (path of the current drive's current directory, UNTITLED.LCF, the help file beside the start-up
// directory, the drive's free bytes) and all of anchors.
void DrawFilePanel(Console& console, DosServices& dos, const SharedTables& tables,
                   FileContext& context, PanelAnchors& anchors);

}  // namespace tessalum
