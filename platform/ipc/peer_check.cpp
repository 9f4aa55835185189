/*
 * Asks the kernel for the user id at the other end of a socket and accepts only this process's
 * own.
 */
#include <sys/socket.h>
#include <unistd.h>

#include "platform/ipc/mailbox.h"

namespace zt {

bool IsAcceptedPeer(uid_t peer, uid_t self) { return peer == self; }

bool PeerIsSameUser(int fd) {
    ucred cred{};
    socklen_t size = sizeof cred;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0 || size != sizeof cred) return false;
    return IsAcceptedPeer(cred.uid, getuid());
}

}  // namespace zt
