#pragma once

// Puts the wait box behind the front that the lower layers call.
// Run once at start-up, before the main window loads.
void RegisterPanes();
