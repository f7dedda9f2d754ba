// Shows the transfers of an update check on a progress bar: shown at the start of each
// transfer, moved as bytes arrive, filled and hidden at its end. The download of the new
// program runs behind a progress window with Cancel.
#pragma once

class QProgressBar;
class QString;
class QWidget;

namespace lumora {

class TLumUpdateCheck;

void ShowProgressOn(TLumUpdateCheck& check, QProgressBar& bar);

// UpdateFile (fileName, with the checks) behind a modal progress window whose Cancel ends
// the download; the other windows keep painting meanwhile. True when the file passed and
// took its name.
bool DownloadWithCancel(TLumUpdateCheck& check, QWidget* parent, const QString& fileName);

}  // namespace lumora
