#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <string_view>

namespace corvamap {

// Where the window and its controls sit at 96 dpi, in logical pixels that Qt
// scales on high-density screens. The window is built from this table; no
// layouts, so controls keep their places when the window is resized and the
// room it gains goes to the preview, right of the panels.
inline constexpr QPoint kWindowPosition(192, 107);
inline constexpr QSize kWindowOuterSize(600, 357);  // frame included
// The panels whole, the done line and a small preview.
inline constexpr QSize kWindowMinimumSize(440, 328);
// The preview's place: right of the panels, to the window's edges less this margin.
inline constexpr int kPreviewLeft = 332;
inline constexpr int kPreviewMargin = 8;

struct TControlPlace {
  std::string_view name;
  std::string_view parent;
  QRect geometry;  // an empty size: the control is sized to its text
};

// The controls that take the focus are reached by Tab in the order of this
// table.
inline constexpr std::array kControlPlaces{
    TControlPlace{"Panel1", "Form1", QRect(16, 8, 140, 105)},
    TControlPlace{"SpeedButton1", "Panel1", QRect(16, 24, 23, 22)},
    TControlPlace{"Label1", "Panel1", QRect(56, 29, 0, 0)},
    TControlPlace{"SpeedButton2", "Panel1", QRect(16, 67, 23, 22)},
    TControlPlace{"Label2", "Panel1", QRect(56, 72, 0, 0)},
    TControlPlace{"GridFormatLabel", "Panel1", QRect(16, 90, 0, 0)},
    TControlPlace{"Panel2", "Form1", QRect(176, 8, 140, 105)},
    TControlPlace{"Label3", "Panel2", QRect(16, 16, 0, 0)},
    TControlPlace{"Label4", "Panel2", QRect(16, 40, 0, 0)},
    TControlPlace{"Label7", "Panel2", QRect(16, 72, 0, 0)},
    TControlPlace{"Label8", "Panel2", QRect(72, 16, 0, 0)},
    TControlPlace{"Label9", "Panel2", QRect(72, 48, 0, 0)},
    TControlPlace{"SpinEdit1", "Panel2", QRect(72, 72, 49, 22)},
    TControlPlace{"Panel3", "Form1", QRect(176, 128, 140, 73)},
    TControlPlace{"Label5", "Panel3", QRect(8, 16, 0, 0)},
    TControlPlace{"Label6", "Panel3", QRect(8, 48, 0, 0)},
    TControlPlace{"RealEdit1", "Panel3", QRect(72, 12, 49, 21)},
    TControlPlace{"RealEdit2", "Panel3", QRect(72, 44, 49, 21)},
    TControlPlace{"Panel4", "Form1", QRect(16, 128, 140, 73)},
    TControlPlace{"BitBtn1", "Panel4", QRect(8, 8, 75, 25)},
    TControlPlace{"BitBtn2", "Panel4", QRect(8, 40, 75, 25)},
    TControlPlace{"SpeedButton3", "Panel4", QRect(104, 40, 23, 22)},
    TControlPlace{"Panel5", "Form1", QRect(16, 216, 300, 81)},
    TControlPlace{"FormatLabel", "Panel5", QRect(8, 11, 0, 0)},
    TControlPlace{"FormatBox", "Panel5", QRect(64, 6, 140, 22)},
    TControlPlace{"BlankLabel", "Panel5", QRect(8, 35, 0, 0)},
    TControlPlace{"BlankBox", "Panel5", QRect(64, 30, 140, 22)},
    TControlPlace{"BlankEdit", "Panel5", QRect(212, 31, 76, 21)},
    TControlPlace{"CellCentersBox", "Panel5", QRect(8, 55, 284, 20)},
    TControlPlace{"DoneLabel", "Form1", QRect(16, 305, 0, 0)},
};

}  // namespace corvamap
