// The text boxes' objects for screen readers (box_accessible.cpp says why they are the window's
// own).
#pragma once

// Makes every EntryBox known to screen readers through the window's own object; once is enough.
void InstallBoxAccessible();
