// Shows the transfers of an update check on a progress bar: shown at the start of each
// transfer, moved as bytes arrive, filled and hidden at its end.
#pragma once

class QProgressBar;

namespace lumora {

class TLumUpdateCheck;

void ShowProgressOn(TLumUpdateCheck& check, QProgressBar& bar);

}  // namespace lumora
