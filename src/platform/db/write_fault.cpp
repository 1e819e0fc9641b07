/*
 * Ends the process just before a chosen SQLite file write, by means of a VFS that stands in front
 * of the default one and forwards its calls to it. EndProcessAtWrite installs the VFS once and
 * sets a counter; files opened through it pass reads, locks and syncs on unchanged, while
 * fileWrite counts down. The counter is shared by those files, so databases and journals count
 * together. Connections opened before the first call keep the VFS they had and are not counted.
 */
#include "platform/db/write_fault.h"

#include <sqlite3.h>

#include <atomic>
#include <mutex>
#include <unistd.h>

namespace despatchly::db {

namespace {

// A file of the counting VFS: the real file follows it in the same block.
struct CountingFile {
    // Must stay the first member: SQLite only knows the sqlite3_file, and real() casts that
    // pointer back to a CountingFile.
    sqlite3_file base;
    sqlite3_file* real;
};

// Writes still to come, up to and including the one that ends the process; 0 means no limit.
std::atomic<long long> gWritesLeft{0};
sqlite3_vfs* gReal = nullptr;

sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<CountingFile*>(file)->real; }

int fileClose(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int fileRead(sqlite3_file* f, void* out, int n, sqlite3_int64 at) { return real(f)->pMethods->xRead(real(f), out, n, at); }
int fileWrite(sqlite3_file* f, const void* data, int n, sqlite3_int64 at) {
    // With 3 left, two writes go through and the third sees fetch_sub return 1, so it exits before
    // xWrite and none of its bytes reach the file. The first test leaves the counter alone while
    // it is off. _exit runs no destructors or exit handlers, so nothing gets a chance to roll back
    // or close.
    if (gWritesLeft.load() > 0 && gWritesLeft.fetch_sub(1) == 1)
        ::_exit(kWriteFaultExit);
    return real(f)->pMethods->xWrite(real(f), data, n, at);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
int fileSync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int fileLock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int fileUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int fileCheckLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int fileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int fileSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int fileDevice(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int fileShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
}
int fileShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void fileShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int fileShmUnmap(sqlite3_file* f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); }
int fileFetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
    return real(f)->pMethods->xFetch(real(f), at, n, out);
}
int fileUnfetch(sqlite3_file* f, sqlite3_int64 at, void* page) { return real(f)->pMethods->xUnfetch(real(f), at, page); }

// The entries go by position, in the order sqlite3_io_methods declares them. Version 3 tells
// SQLite that the shared-memory and fetch methods are present.
const sqlite3_io_methods kMethods = {3,           fileClose,      fileRead,       fileWrite,     fileTruncate,
                                     fileSync,    fileSize,       fileLock,       fileUnlock,    fileCheckLock,
                                     fileControl, fileSectorSize, fileDevice,     fileShmMap,    fileShmLock,
                                     fileShmBarrier, fileShmUnmap, fileFetch,     fileUnfetch};

int vfsOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* counting = reinterpret_cast<CountingFile*>(file);
    // SQLite allocates szOsFile bytes for `file`, and install() sets that to both parts together,
    // so the real file's part begins right after this struct.
    counting->real = reinterpret_cast<sqlite3_file*>(counting + 1);
    int rc = gReal->xOpen(gReal, name, counting->real, flags, outFlags);
    // The real file is closed through this one whenever it was opened.
    counting->base.pMethods = counting->real->pMethods ? &kMethods : nullptr;
    return rc;
}
int vfsDelete(sqlite3_vfs*, const char* name, int syncDir) { return gReal->xDelete(gReal, name, syncDir); }
int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) { return gReal->xAccess(gReal, name, flags, out); }
int vfsFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return gReal->xFullPathname(gReal, name, n, out);
}
void* vfsDlOpen(sqlite3_vfs*, const char* name) { return gReal->xDlOpen(gReal, name); }
void vfsDlError(sqlite3_vfs*, int n, char* out) { gReal->xDlError(gReal, n, out); }
void (*vfsDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return gReal->xDlSym(gReal, handle, symbol); }
void vfsDlClose(sqlite3_vfs*, void* handle) { gReal->xDlClose(gReal, handle); }
int vfsRandomness(sqlite3_vfs*, int n, char* out) { return gReal->xRandomness(gReal, n, out); }
int vfsSleep(sqlite3_vfs*, int micro) { return gReal->xSleep(gReal, micro); }
int vfsCurrentTime(sqlite3_vfs*, double* out) { return gReal->xCurrentTime(gReal, out); }
int vfsGetLastError(sqlite3_vfs*, int n, char* out) { return gReal->xGetLastError(gReal, n, out); }
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return gReal->xCurrentTimeInt64(gReal, out); }

sqlite3_vfs gCounting = {};

// Puts the counting VFS in front of the default one, once.
void install() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Looked up before the registration below makes gCounting the default; afterwards the
        // lookup would return gCounting itself, and its methods would forward to themselves
        // without end.
        gReal = sqlite3_vfs_find(nullptr);
        gCounting.iVersion = 2;
        gCounting.szOsFile = int(sizeof(CountingFile)) + gReal->szOsFile;
        gCounting.mxPathname = gReal->mxPathname;
        gCounting.zName = "despatchly-write-fault";
        gCounting.xOpen = vfsOpen;
        gCounting.xDelete = vfsDelete;
        gCounting.xAccess = vfsAccess;
        gCounting.xFullPathname = vfsFullPathname;
        gCounting.xDlOpen = vfsDlOpen;
        gCounting.xDlError = vfsDlError;
        gCounting.xDlSym = vfsDlSym;
        gCounting.xDlClose = vfsDlClose;
        gCounting.xRandomness = vfsRandomness;
        gCounting.xSleep = vfsSleep;
        gCounting.xCurrentTime = vfsCurrentTime;
        gCounting.xGetLastError = vfsGetLastError;
        gCounting.xCurrentTimeInt64 = vfsCurrentTimeInt64;
        // SQLite keeps the pointer, not a copy, so gCounting must have static storage.
        sqlite3_vfs_register(&gCounting, 1);
    });
}

} // namespace

void EndProcessAtWrite(long long nth) {
    // The VFS stays in place after the first call; a later call only restarts the count, and an
    // nth of 0 or less turns it off.
    install();
    gWritesLeft.store(nth > 0 ? nth : 0);
}

} // namespace despatchly::db
