// The terminal backend: frames out, input in, signals served.
#include "platform/terminal/terminal_host.h"

#include <signal.h>
#include <time.h>

#include <algorithm>

#include "platform/terminal/frame_encoder.h"
#include "platform/terminal/input_decoder.h"
#include "platform/pc/pc.h"
#include "platform/terminal/process_group.h"
#include "platform/terminal/screen_frame.h"
#include "platform/terminal/terminal_keys.h"
#include "platform/terminal/terminal_profile.h"
#include "platform/terminal/terminal_session.h"
#include "platform/terminal/terminal_signals.h"

namespace tessalum {

struct TerminalHost::State {
  std::unique_ptr<TerminalSession> session;
  std::string error;
  std::unique_ptr<FrameEncoder> encoder;
  InputDecoder decoder;
  bool sizeKnown = false;  // false after a resize or a return: check and redraw everything
  bool tooSmall = false;
  std::string frameBytes;
};

std::string TerminalTooSmallMessage(int rows, int columns) {
  return "Tessalum needs 80 x 25; this terminal is " + std::to_string(columns) + " x " + std::to_string(rows) +
         ".";
}

TerminalHost::TerminalHost(TerminalHostOptions options) : state_(std::make_unique<State>()) {
  // Before anything reads terminfo, so that no library puts handlers of its own in their place.
  terminal_signals::Install();
  state_->session = TerminalSession::Open(options.inputFd, options.outputFd, options.term, state_->error);
  if (!state_->session) {
    terminal_signals::Uninstall();
    return;
  }
  const TerminalProfile& profile = state_->session->Profile();
  state_->encoder = std::make_unique<FrameEncoder>(profile.strings, profile.depth);
  state_->decoder = InputDecoder(TerminfoKeySequences());
  ReleaseTerminfo();
  state_->frameBytes.reserve(32768);
}

TerminalHost::~TerminalHost() { Stop(); }

bool TerminalHost::Ready() const { return state_->session != nullptr; }

const std::string& TerminalHost::Error() const { return state_->error; }

AdapterProfile TerminalHost::Adapter() const {
  if (Ready() && state_->session->Profile().depth == ColourDepth::kNone) return AdapterProfile::Monochrome();
  return AdapterProfile::VgaColour();
}

bool TerminalHost::MousePresent() const { return Ready() && state_->session->Profile().mouse; }

void TerminalHost::Start() {
  if (!Ready()) return;
  terminal_signals::Install();
  state_->session->Enter();
  state_->encoder->Invalidate();
  state_->sizeKnown = false;
}

void TerminalHost::Stop() {
  if (!Ready()) return;
  state_->session->Leave();
  terminal_signals::Uninstall();
}

uint64_t TerminalHost::NowNanos() {
  // Busy loops read the clock: a termination request is served here too.
  if (const int signal = terminal_signals::PendingTermination(); signal != 0 && Ready()) Terminate(signal);
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1'000'000'000u + static_cast<uint64_t>(now.tv_nsec);
}

namespace {

// The requests whose default action dumps core: the user asked for the process's state, not for its
// work (Ctrl+Backslash), or a limit was met.
bool EndsWithCoreDump(int signal) {
  return signal == SIGQUIT || signal == SIGTRAP || signal == SIGXCPU || signal == SIGXFSZ;
}

}  // namespace

void TerminalHost::Terminate(int signal) {
  // The program keeps its work first; a repeated request meanwhile (a hang-up comes from the kernel
  // and again from the shell) waits instead of ending the process half-way through that write.
  terminal_signals::HoldTerminationRequests();
  const EndingRequest request = signal == SIGHUP           ? EndingRequest::kHangUp
                                : EndsWithCoreDump(signal) ? EndingRequest::kOther
                                                           : EndingRequest::kTerminate;
  const std::string said = RunEndingSave(request);
  Stop();
  if (!said.empty()) std::fprintf(stderr, "%s\n", said.c_str());
  terminal_signals::EndBySignal(signal);
}

void TerminalHost::Suspend() {
  // The kernel discards a stop of an orphaned group: leaving and entering again would only open a
  // window of cooked settings for nothing.
  if (ProcessGroupOrphaned()) return;
  state_->session->LeaveForStop();
  terminal_signals::StopSelf();
  terminal_signals::TakeContinue();
  state_->session->Enter();
  state_->encoder->Invalidate();
  state_->sizeKnown = false;
}

void TerminalHost::ServeSignals() {
  if (!Ready() || !state_->session->Entered()) return;
  if (const int signal = terminal_signals::PendingTermination(); signal != 0) Terminate(signal);
  if (terminal_signals::TakeSuspend()) Suspend();
  // After a stop from outside the terminal may have been used by others: redraw it.
  const bool continued = terminal_signals::TakeContinue();
  if (terminal_signals::TakeResize() || continued) state_->sizeKnown = false;
}

void TerminalHost::Render(const Pc& pc) {
  if (!Ready() || !state_->session->Entered()) return;
  State& state = *state_;
  state.frameBytes.clear();
  if (!state.sizeKnown) {
    state.sizeKnown = true;
    const WindowSize size = state.session->Size();
    state.tooSmall = size.rows < kFrameRows || size.columns < kFrameColumns;
    state.encoder->Invalidate();
    if (state.tooSmall)
      state.encoder->EncodeMessage(TerminalTooSmallMessage(size.rows, size.columns), size.columns,
                                   state.frameBytes);
  }
  if (!state.tooSmall) state.encoder->Encode(CaptureFrame(pc), state.frameBytes);
  if (!state.frameBytes.empty()) state.session->Write(state.frameBytes);
}

void TerminalHost::ShowScreen(Pc& pc) {
  // A frame is captured and compared only when something it shows may have changed.
  if (pc.TakeScreenChange() || !state_->sizeKnown) Render(pc);
}

void TerminalHost::ReadInput(Pc& pc, uint64_t waitNanos) {
  State& state = *state_;
  if (state.decoder.Pending()) {
    // Bytes wait for the rest of a sequence: come back when they are due.
    const uint64_t now = NowNanos();
    const uint64_t due = state.decoder.DeadlineNanos();
    waitNanos = std::min(waitNanos, due > now ? due - now : 0);
  }
  char buffer[4096];
  const size_t count = state.session->Read(buffer, sizeof buffer, waitNanos);
  const uint64_t now = NowNanos();
  const std::vector<InputEvent> events =
      count > 0 ? state.decoder.Feed(std::string_view(buffer, count), now) : state.decoder.Tick(now);
  for (const InputEvent& event : events) {
    if (event.kind == InputEvent::kKey) pc.keyboard.Push(event.key);
    if (event.kind == InputEvent::kMouse) pc.mouse.Report(event.mouse);
  }
  if (state.session->HungUp()) Terminate(SIGHUP);
}

void TerminalHost::Service(Pc& pc, uint64_t waitNanos) {
  if (!Ready() || !state_->session->Entered()) return;
  ServeSignals();
  ShowScreen(pc);
  ReadInput(pc, waitNanos);
}

void TerminalHost::Sleep(Pc& pc, uint64_t nanos) {
  if (!Ready() || !state_->session->Entered()) return;
  const uint64_t end = NowNanos() + nanos;
  ServeSignals();
  ShowScreen(pc);
  for (uint64_t now = NowNanos(); now < end; now = NowNanos()) {
    ReadInput(pc, end - now);
    ServeSignals();
    ShowScreen(pc);
  }
}

void TerminalHost::Bell() {
  if (Ready() && state_->session->Entered()) state_->session->Write(state_->session->Profile().bellBytes);
}

uint64_t TerminalHost::BytesWritten() const { return Ready() ? state_->session->BytesWritten() : 0; }

}  // namespace tessalum
