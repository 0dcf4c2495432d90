// Program start: binds the cone model to the windows and makes the forms in
// order (main window, settings dialog, About box). Each form's global is set
// before its creation handler runs, and the main window is complete before
// the settings dialog is made.
#pragma once

void createForms();
// Frees the forms in the reverse order.
void destroyForms();
