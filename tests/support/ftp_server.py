#!/usr/bin/python3
"""An FTP server on 127.0.0.1 for the FTP tests (run by tests/support/FtpServer.cpp).

It serves --root to one user, binds a port the system chooses (or --port), prints
"LISTENING <port>" on standard output once it accepts connections, and runs until it is
terminated. Options make it misbehave the ways the tests need:
  --read-only DIR    the user may list and fetch below DIR (relative to the root) but not store
  --refuse-stored    every upload is received in full, then answered "451" instead of "226"
  --reply-delay S    every reply is sent S seconds late
  --hold-until FILE  no reply is sent until FILE exists (the greeting included)
  --hide-stored      files stored in this run are not shown: SIZE answers 550, listings omit
                     them (they can still be deleted)
  --no-size          SIZE is answered "502" (not implemented)
  --drop-after-stored  the control connection is closed after the first "226" to a STOR (when
                     the client sends its next command)
  --cut-stored       the first upload is cut off: both connections close after its first bytes
                     (the partial file stays)
  --hold-at-stor FILE  once a STOR has come, no reply is sent until FILE exists
  --log-commands FILE  every command received is appended to FILE, one a line
"""

import argparse
import os
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--read-only", action="append", default=[])
    parser.add_argument("--refuse-stored", action="store_true")
    parser.add_argument("--reply-delay", type=float, default=0.0)
    parser.add_argument("--hold-until", default="")
    parser.add_argument("--hide-stored", action="store_true")
    parser.add_argument("--no-size", action="store_true")
    parser.add_argument("--drop-after-stored", action="store_true")
    parser.add_argument("--cut-stored", action="store_true")
    parser.add_argument("--hold-at-stor", default="")
    parser.add_argument("--log-commands", default="")
    args = parser.parse_args()
    hidden = set()  # real paths of the files that --hide-stored hides
    once = {"drop": args.drop_after_stored, "cut": args.cut_stored, "held": False}

    root = os.path.realpath(args.root)
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, root, perm="elradfmwMT")
    for folder in args.read_only:
        authorizer.override_perm(args.user, os.path.join(root, folder), perm="elr", recursive=True)

    class HidingFS(AbstractedFS):
        def listdir(self, path):
            return [n for n in super().listdir(path)
                    if os.path.realpath(os.path.join(path, n)) not in hidden]

    class CuttingDTP(DTPHandler):
        def handle_read(self):
            super().handle_read()
            if once["cut"] and self.tot_bytes_received > 0:
                once["cut"] = False
                self.cmd_channel.close()  # takes the data channel with it

        handle_read_event = handle_read  # the base class binds its own handle_read here

    class TestHandler(FTPHandler):
        # A refused login answers at once: the tests need no brute-force brake.
        auth_failed_timeout = 0.05
        abstracted_fs = HidingFS
        dtp_handler = CuttingDTP
        _refuse_next_226 = False
        _drop_after_226 = False
        _dropping = False

        def pre_process_command(self, line, cmd, arg):
            if self._dropping:
                self.close()
                return None
            if args.log_commands:
                with open(args.log_commands, "a") as log:
                    log.write(line + "\n")
            if cmd == "STOR" and args.hold_at_stor:
                once["held"] = True
            return super().pre_process_command(line, cmd, arg)

        def ftp_STOR(self, file, mode="w"):
            self._refuse_next_226 = args.refuse_stored
            self._drop_after_226 = once["drop"]
            return super().ftp_STOR(file, mode)

        def on_file_received(self, file):
            if args.hide_stored:
                hidden.add(os.path.realpath(file))

        def ftp_SIZE(self, path):
            if args.no_size:
                self.respond("502 Command not implemented.")
            elif os.path.realpath(path) in hidden:
                self.respond("550 %s is not retrievable." % self.fs.fs2ftp(path))
            else:
                super().ftp_SIZE(path)

        def respond(self, resp, logfun=None):
            if args.hold_until:
                while not os.path.exists(args.hold_until):
                    time.sleep(0.02)
            if once["held"]:
                while not os.path.exists(args.hold_at_stor):
                    time.sleep(0.02)
            if args.reply_delay > 0:
                time.sleep(args.reply_delay)
            if self._refuse_next_226 and resp.startswith("226"):
                self._refuse_next_226 = False
                resp = "451 Requested action aborted: the file was not stored."
            if self._drop_after_226 and resp.startswith("226"):
                # The connection goes when the client next speaks: the 226 reaches it first.
                self._drop_after_226 = False
                once["drop"] = False
                self._dropping = True
            if logfun is None:
                super().respond(resp)
            else:
                super().respond(resp, logfun)

    TestHandler.authorizer = authorizer
    server = FTPServer(("127.0.0.1", args.port), TestHandler)
    print("LISTENING %d" % server.socket.getsockname()[1], flush=True)
    # The fixture stops reading after that line: nothing more may go to its pipe.
    os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
