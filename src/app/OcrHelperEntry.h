#pragma once

// The text-recognition child: a process started with "--ocr-helper" and an image path does
// that work, writes one JSON line and ends; any other process returns from here at once. Runs
// before the application object exists.
void runOCRHelperIfRequested(int argc, char** argv);
