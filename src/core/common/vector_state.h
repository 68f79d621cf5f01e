#pragma once
// Keeps the calculations at full speed inside the desktop program. Code that uses the upper
// halves of the AVX/AVX-512 registers (the GUI toolkit's drawing and text routines, run on
// every repaint) may leave them dirty; until they are cleared, the legacy SSE instructions of
// the calculations (and of libm's exp, log, pow …) pay a transition penalty on every
// instruction, which made some calculations 30 times slower after the first repaint. Each
// calculation entry point, and every return from a progress callback (which may repaint),
// clears them; the clearing is one instruction and a no-op where AVX is absent.

namespace nagiro {

void ClearUpperVectorState();

}  // namespace nagiro
