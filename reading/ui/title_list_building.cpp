// Building the title list: at once for what one slice holds, else a slice at a time from the
// event loop, the window answering between slices.
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "chrome/interface_language.h"
#include "reading/list_types.h"
#include "reading/title_list.h"
#include "reading/ui/title_list_form.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

constexpr int64_t kFirstSliceBytes = 1 << 20;
constexpr int64_t kStepBytes = 64 << 10;
constexpr int kSliceMs = 30;  // of work between two looks at the events
constexpr int kProgressSteps = 1000;

}  // namespace

void TTitleListForm::CreateBuildBar(QVBoxLayout* layout) {
  buildBar_ = new QWidget(this);
  BuildProgress = new QProgressBar(buildBar_);
  BuildProgress->setRange(0, kProgressSteps);
  CancelButton = new QPushButton(LangText("취소", "Cancel"), buildBar_);
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelBuild(); });
  auto* row = new QHBoxLayout(buildBar_);
  row->setContentsMargins(2, 2, 2, 2);
  row->addWidget(BuildProgress, 1);
  row->addWidget(CancelButton);
  buildBar_->hide();
  layout->addWidget(buildBar_);
  buildTimer_ = new QTimer(this);
  buildTimer_->setInterval(0);
  connect(buildTimer_, &QTimer::timeout, this, [this] { ContinueBuild(); });
}

void TTitleListForm::BuildTitleList() {
  CancelBuild();
  LoadListTypes();
  const TLumView* view = View();
  if (!view) {
    FillLists(TTitleList());
    return;
  }
  auto builder = std::make_unique<TTitleListBuilder>(view->Doc, ListTypeTables(), DeleteBlanks());
  if (builder->Step(kFirstSliceBytes)) {
    FillLists(builder->List());
    return;
  }
  builder_ = std::move(builder);
  buildView_ = view;
  buildBuffer_ = view->Doc.Buffer();
  buildLength_ = view->Doc.TextLength;
  // The lists start empty: the titles found so far would move under the reader's hand.
  FillLists(TTitleList{builder_->List().FileName, builder_->List().TopOffset, {}});
  CancelButton->setText(LangText("취소", "Cancel"));
  BuildProgress->setValue(0);
  buildBar_->show();
  buildTimer_->start();
}

bool TTitleListForm::BuildDocumentChanged() const {
  const TLumView* view = View();
  return view != buildView_ || view->Doc.Buffer() != buildBuffer_ || view->Doc.TextLength != buildLength_;
}

void TTitleListForm::ContinueBuild() {
  if (!builder_) return;
  if (BuildDocumentChanged()) {
    // What was built is of a text that is gone: the next showing builds again.
    EndBuild();
    ListFileName.clear();
    return;
  }
  QElapsedTimer slice;
  slice.start();
  while (!builder_->Step(kStepBytes) && slice.elapsed() < kSliceMs) {}
  if (!builder_->Done()) {
    BuildProgress->setValue(int(builder_->BytesDone() * kProgressSteps / std::max<int64_t>(builder_->TextBytes(), 1)));
    return;
  }
  FillLists(builder_->List());
  EndBuild();
  SyncTitleList();
}

void TTitleListForm::CancelBuild() {
  if (!builder_) return;
  if (!BuildDocumentChanged()) FillLists(builder_->List());
  else ListFileName.clear();
  EndBuild();
}

void TTitleListForm::EndBuild() {
  buildTimer_->stop();
  buildBar_->hide();
  builder_.reset();
  buildView_ = nullptr;
  buildBuffer_ = nullptr;
}

}  // namespace lumora
