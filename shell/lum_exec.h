// TLumExec: the instance link. The running instance holds an exclusive lock on a file in the
// user's private runtime folder, keeps its process id there as decimal text and listens on a
// local socket beside it; a later start hands its path over through that socket and waits
// until the instance has taken it. The link is scoped to the user, the display and the
// program home, so a start on another display or with another home has its own instance.
#pragma once
#include <cstdint>
#include <string>

namespace lumora {

class TLumExec {
 public:
  // The longest path a hand-over carries (the system's path limit).
  static constexpr std::uint32_t kMaxPath = 4096;
  // The byte with which the instance tells a start that its path was taken.
  static constexpr char kAccepted = '\x06';

  enum THandOverResult {
    hoAccepted,    // the instance has the path
    hoNoInstance,  // nobody listens (an instance is starting or ending): try again
    hoNoAnswer,    // the instance did not take it in time
  };

  explicit TLumExec(const std::string& name);
  ~TLumExec();
  TLumExec(const TLumExec&) = delete;
  TLumExec& operator=(const TLumExec&) = delete;

  // Closes, then finds the link's place (InstanceChannelBase) and takes the instance lock. 0 when this process now
  // holds it (Owner()) or when the link cannot be made here (no private folder: the start runs on its own); otherwise
  // the number of the instance that holds it, -1 while that one has not written it yet.
  int Open();
  // Stops being the instance: the socket and the lock file go, the lock is released.
  void Close();
  bool Owner() const { return lockFd_ >= 0; }

  // The number in the lock file, read with the atol rule over its first 255 characters.
  int ReadNumber() const;
  // Writes the number into the lock file; only the owner can.
  bool WriteNumber(int number);
  int PeerNumber() const { return peerNumber_; }

  // The owner binds the socket (this user's alone; a file left there is stale, as the lock
  // is ours) and returns its listening descriptor for the caller's listener to take over;
  // -1 when it cannot.
  int Listen();

  // A later start: sends the path (empty: only bring the window forward) and waits up to
  // timeoutMs for the instance to take it. Only an instance of this user is spoken to.
  THandOverResult HandOver(const std::string& path, int timeoutMs) const;

  // The link's files without their extension (".lock", ".sock"), known after Open; empty
  // when the user has no private folder for them.
  const std::string& ChannelBase() const { return base_; }

 private:
  std::string name_;
  std::string base_;
  int lockFd_ = -1;  // held while this process is the instance
  int peerNumber_ = 0;
};

// The user's private runtime folder: $XDG_RUNTIME_DIR, else "lumora-<uid>" in the temporary
// folder. Either must be a folder of this user that nobody else may enter; "" when neither is.
std::string PrivateRuntimeFolder();

// The link's base path for a name: the private folder, the name and a digest of the display
// and the program home.
std::string InstanceChannelBase(const std::string& name);

// The process id this instance publishes.
int OwnInstanceNumber();

// Whether the process at the other end of a connected local socket runs as this user.
bool PeerIsThisUser(int socketDescriptor);

}  // namespace lumora
