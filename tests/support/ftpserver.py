"""A local FTP server for the picture-upload tests (pyftpdlib, run by /usr/bin/python3).

ftpserver.py ROOT PASSWORD [--refuse]
Binds a free port on 127.0.0.1 and prints it on the first line. The anonymous login is accepted
only with PASSWORD (none with --refuse); the folder "sola-lettura" under ROOT is read-only.
The server ends when its standard input does.
"""
import logging
import os
import sys
import threading
import warnings

from pyftpdlib.authorizers import AuthenticationFailed, DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.log import config_logging
from pyftpdlib.servers import FTPServer


class PasswordAuthorizer(DummyAuthorizer):
    def __init__(self, password):
        super().__init__()
        self.password = password

    def validate_authentication(self, username, password, handler):
        super().validate_authentication(username, password, handler)
        if password != self.password:
            raise AuthenticationFailed("Password errata.")


def main():
    warnings.simplefilter("ignore")  # write rights for the anonymous login are the point here
    config_logging(level=logging.WARNING)
    root, password = sys.argv[1], sys.argv[2]
    refuse = "--refuse" in sys.argv[3:]
    authorizer = PasswordAuthorizer(password)
    if not refuse:
        authorizer.add_user("anonymous", password, root, perm="elradfmw")
        readonly = os.path.join(root, "sola-lettura")
        os.makedirs(readonly, exist_ok=True)
        authorizer.override_perm("anonymous", readonly, perm="elr", recursive=True)
    handler = FTPHandler
    handler.authorizer = authorizer
    server = FTPServer(("127.0.0.1", 0), handler)
    print(server.address[1], flush=True)

    def watch_input():
        sys.stdin.read()
        server.close_all()
        os._exit(0)

    threading.Thread(target=watch_input, daemon=True).start()
    server.serve_forever(handle_exit=False)


if __name__ == "__main__":
    main()
