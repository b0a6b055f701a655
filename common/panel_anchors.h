// Where each label and value of the FILE and CHARACTER panel landed when the panel was drawn: the
// cursor position (1-based) at the moment each was recorded. Later operations rewrite single values
// at these anchors; the hot zones of the labels and buttons are computed from four of them. Each
// value anchor lies right after its 12-character label.
#pragma once

#include "common/shared_tables.h"

namespace tessalum {

struct PanelAnchors {
  CellPosition characterLabel;
  CellPosition characterValue;
  CellPosition buttonBar;
  CellPosition pathLabel;
  CellPosition pathValue;
  CellPosition fileNameLabel;
  CellPosition fileNameValue;
  CellPosition bytesFreeValue;
  CellPosition fileButtons;

  // The four label positions the hot-zone table is built from.
  LabelAnchors Labels() const { return {characterLabel, pathLabel, fileNameLabel, fileButtons}; }
};

}  // namespace tessalum
