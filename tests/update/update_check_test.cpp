// UpdateCheck against a server on 127.0.0.1: what each information file leads to, and what
// each failing server leads to.
#include <gtest/gtest.h>

#include <functional>

#include "update/lum_update_check.h"
#include "update_test_support.h"

namespace lumora {
namespace {

using test::TTestServer;
using test::TUpdateEvents;

// Members are built in declaration order, so check exists before events connects to it; each test
// starts from a checker aimed at this server's /update.inf.
class UpdateCheck : public ::testing::Test {
 protected:
  UpdateCheck() {
    check.UpdateInfURL = server.Url("/update.inf");
    check.UpdateSession = "Lumora";
    check.CurVersion = "Lumora 2.47 p2";
    check.WaitTimeout = 500;
  }
  TTestServer server;
  TLumUpdateCheck check;
  TUpdateEvents events{check};
};

TEST_F(UpdateCheck, AnswersWithTheMessageOfTheInformationFile) {
  // Each case gives the served text, whether its version must count as newer than 2.47 p2, the one
  // message expected, and what NewVersion() must then hold.
  struct TCase {
    QByteArray inf;
    bool newer;
    QString message, newVersion;
  } cases[] = {
      {"Lumora=Lumora 2.47 p2\r\nMsg=($ver.cur) is the newest (($ver.new))\r\nMsgUpdateAsk=no\r\n", false,
       "Lumora 2.47 p2 is the newest (Lumora 2.47 p2)", "Lumora 2.47 p2"},
      {"MsgUpdateAsk=Get ($VER.NEW)?\\nYou have ($Ver.Cur).\nlumora=Lumora 2.5\nLumora=Lumora 1.0\n", true,
       "Get Lumora 2.5?\nYou have Lumora 2.47 p2.", "Lumora 2.5"},
      {"Lumora = Lumora 9.9\r\nMsg=nothing new\r\n", false, "nothing new", ""},
      {"Lumora=Lumora 2.10\rMsg=\r", false, "", "Lumora 2.10"},
      {"Lumora=Lumora 3.0\r\n", true, "", "Lumora 3.0"},
      {"Lumora=Lumora 2.47 p2\nMsg=\xBB\xF5 \xB9\xF6\xC0\xFC\xC0\xCC \xBE\xF8\xBD\xC0\xB4\xCF\xB4\xD9.\n", false,
       QString::fromUtf8("새 버전이 없습니다."), "Lumora 2.47 p2"},
  };
  // In the second case the first line whose name matches without case wins, so the new version is
  // 2.5; its byte '5' beats '4', so MsgUpdateAsk is used, its literal backslash-n becomes a line
  // break and both placeholders are filled. The third hides its entry with blanks around "=", so
  // the version is empty and never newer.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.inf.toStdString());
    server.Serve("/update.inf", c.inf);
    events.Update.clear();
    events.UpdateNo.clear();
    ASSERT_TRUE(check.UpdateCheck());
    // A newer version sends its message through OnUpdate alone, any other through OnUpdateNo
    // alone, even when the message is empty.
    EXPECT_EQ(c.newer ? QStringList{c.message} : QStringList{}, events.Update);
    EXPECT_EQ(c.newer ? QStringList{} : QStringList{c.message}, events.UpdateNo);
    EXPECT_EQ(c.newVersion, check.NewVersion());
  }
  EXPECT_TRUE(events.Error.isEmpty());
  // The server keeps every request head across the loop; the first must carry this Accept header.
  EXPECT_TRUE(server.Heads.first().contains("\r\nAccept: text/html, */*\r\n"));
}

TEST_F(UpdateCheck, DoesNothingWhileAPropertyIsEmpty) {
  // Pointers to members let one loop blank each of the three properties in turn on an otherwise
  // complete copy.
  for (QString TLumUpdateCheck::*property :
       {&TLumUpdateCheck::UpdateInfURL, &TLumUpdateCheck::UpdateSession, &TLumUpdateCheck::CurVersion}) {
    TLumUpdateCheck empty;
    empty.UpdateInfURL = check.UpdateInfURL;
    empty.UpdateSession = check.UpdateSession;
    empty.CurVersion = check.CurVersion;
    empty.*property = "";
    TUpdateEvents emptyEvents(empty);
    EXPECT_FALSE(empty.UpdateCheck());
    EXPECT_EQ(0, emptyEvents.Count());
  }
  // No request may reach the server: an empty property stops the check before any connection.
  EXPECT_TRUE(server.Paths.isEmpty());
}

TEST_F(UpdateCheck, FollowsARedirect) {
  server.Serve("/old/update.inf", "", "301 Moved Permanently", "Location: /update.inf\r\n");
  // 2.48 beats 2.47 p2 at the byte '8', so the redirected file's MsgUpdateAsk arrives through
  // OnUpdate.
  server.Serve("/update.inf", "Lumora=Lumora 2.48\r\nMsgUpdateAsk=yes\r\n");
  check.UpdateInfURL = server.Url("/old/update.inf");
  EXPECT_TRUE(check.UpdateCheck());
  EXPECT_EQ(QStringList{"yes"}, events.Update);
}

TEST_F(UpdateCheck, ReportsEveryFailingServerAndGivesUp) {
  const QString badInf = QStringLiteral("업데이트 정보에 이상이 있습니다.");
  struct TCase {
    const char* what;
    std::function<void(TTestServer&)> setUp;
    QString message;
  } cases[] = {
      {"empty file", [](TTestServer& s) { s.Serve("/update.inf", ""); },
       QStringLiteral("업데이트 정보에 현재 프로그램이 포함되어있지 않습니다.")},
      {"missing file", [](TTestServer&) {}, test::kCannotConnect},
      {"server error", [](TTestServer& s) { s.Serve("/update.inf", "Lumora=Lumora 9\r\n", "500 Server Error"); },
       test::kCannotConnect},
      {"not HTTP", [](TTestServer& s) { s.ServeRaw("/update.inf", "SSH-2.0-OpenSSH\r\n\r\n"); }, test::kCannotConnect},
      {"redirect loop", [](TTestServer& s) { s.Serve("/update.inf", "", "302 Found", "Location: /update.inf\r\n"); },
       test::kCannotConnect},
      {"silent server", [](TTestServer& s) { s.Hang("/update.inf"); }, test::kNoAnswer},
      {"stalled body",
       [](TTestServer& s) { s.ServeRaw("/update.inf", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nLumora=", true); },
       test::kNoAnswer},
      {"announced as huge",
       [](TTestServer& s) {
         // The announced length needs more than a signed 32-bit count; though the connection stays
         // open, this case expects badInf rather than the no-answer message.
         s.ServeRaw("/update.inf", "HTTP/1.1 200 OK\r\nContent-Length: 2147483648\r\n\r\nLumora=", true);
       },
       badInf},
      {"huge without a length",
       [](TTestServer& s) {
         // No length is sent, so the body runs until the close; the check must refuse these 70 KiB
         // as a bad file.
         s.ServeRaw("/update.inf", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nLumora=" + QByteArray(70 * 1024, 'x'));
       },
       badInf},
  };
  // Each case gets its own server so no route from an earlier case answers.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TTestServer failing;
    c.setUp(failing);
    check.UpdateInfURL = failing.Url("/update.inf");
    events.Error.clear();
    EXPECT_FALSE(check.UpdateCheck());
    EXPECT_EQ(QStringList{c.message}, events.Error);
    EXPECT_TRUE(events.Update.isEmpty() && events.UpdateNo.isEmpty());
  }
  // RefusedUrl frees the port it found, so nothing listens and the connection is refused outright.
  check.UpdateInfURL = test::RefusedUrl("/update.inf");
  events.Error.clear();
  EXPECT_FALSE(check.UpdateCheck());
  EXPECT_EQ(QStringList{test::kCannotConnect}, events.Error);
}

}  // namespace
}  // namespace lumora
