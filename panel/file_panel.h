// The FILE and CHARACTER panel, drawn once at start-up inside hot zone 3 with a double frame and a
// drop shadow: the CHARACTER section (the character strip of the current page and the character
// button bar) and the FILE section (path, file name, free bytes, file buttons, version line).
// Its start values are fixed first (StartFileContext); drawing shows them and records every
// PanelAnchor.
#pragma once

#include "console/console.h"
#include "dos/dos_services.h"
#include "common/file_context.h"
#include "common/panel_anchors.h"
#include "common/shared_tables.h"

namespace tessalum {

// The four fields at start-up: the path of the current drive's current directory, UNTITLED.LCF, the
// help file beside the start-up directory and the drive's free bytes.
FileContext StartFileContext(DosServices& dos);

// Needs hot zone 3 and the current character page of tables; shows context's values. Gives where
// each label and value landed.
PanelAnchors DrawFilePanel(Console& console, const SharedTables& tables, const FileContext& context);

}  // namespace tessalum
