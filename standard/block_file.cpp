// The block buffers and the block file behind BLOCK, BUFFER, UPDATE,
// SAVE-BUFFERS, EMPTY-BUFFERS and OPEN-BLOCKS of the standard mode.
#include "block_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Cell = std::uint32_t;

constexpr std::size_t kBlockBytes = 1024;
constexpr std::size_t kBuffers = 8;
// Offsets stay below 2 GiB, what a 32-bit file offset reaches.
constexpr Cell kBlockLimit = 0x80000000u / kBlockBytes;
// Failures travel back as these negative codes through the same int that carries a buffer address
// or 0 on success.
constexpr int kReadFailed = -33;
constexpr int kWriteFailed = -34;
constexpr int kInvalidBlock = -35;
constexpr int kFileNotOpened = -38;

// One slot of the cache. The block number means something only while assigned is set, and updated
// marks bytes that the file does not hold yet.
struct Buffer {
    bool assigned = false;
    bool updated = false;
    // LOADs interpreting this buffer: it is not given to another block.
    int pins = 0;
    Cell block = 0;
    unsigned long last_use = 0;
    alignas(4) char bytes[kBlockBytes];
};

// The single cache between Forth and the block file. Callers work directly in the buffers' bytes
// and call update() afterwards; the file sees a change only at save(), at open() or when the
// buffer is needed for another block.
class BlockFile {
public:
    BlockFile() { std::atexit(save_at_exit); }

    static BlockFile& instance() {
        static BlockFile file;
        return file;
    }

    // Returns the address of the block's bytes, or a negative code. With read false a block not
    // yet in a buffer gets whatever bytes the slot held before; one already there is returned as
    // it is, changes included.
    int block(Cell number, bool read) {
        // Blocks 0 to 2097151 pass; the last one ends exactly at byte 2147483648.
        if (number >= kBlockLimit) return kInvalidBlock;
        Buffer* buffer = find(number);
        if (buffer == nullptr) {
            buffer = free_buffer();
            if (buffer == nullptr) return kWriteFailed;
            if (read) {
                const int result = read_block(number, *buffer);
                if (result != 0) return result;
            }
            // Marked only after a good read, so a half-filled buffer is never found as a block.
            buffer->assigned = true;
            buffer->updated = false;
            buffer->block = number;
        }
        buffer->last_use = ++clock_;
        current_ = buffer;
        return static_cast<int>(reinterpret_cast<Cell>(buffer->bytes));
    }

    const char* name() const { return name_.c_str(); }

    bool current_updated() const { return current_ != nullptr && current_->assigned && current_->updated; }

    int update() {
        if (current_ == nullptr || !current_->assigned) return kInvalidBlock;
        current_->updated = true;
        return 0;
    }

    // Stops at the first failure. Buffers written before it are no longer marked, so another
    // save() tries only the rest.
    int save() {
        for (Buffer& buffer : buffers_)
            if (buffer.assigned && buffer.updated) {
                if (write_block(buffer) != 0) return kWriteFailed;
                buffer.updated = false;
            }
        return 0;
    }

    // Drops changes without writing them. Pins stay, so a buffer being interpreted is still passed
    // over by free_buffer() while another is unpinned.
    void empty() {
        for (Buffer& buffer : buffers_) buffer.assigned = buffer.updated = false;
        current_ = nullptr;
    }

    // An address that starts no buffer changes nothing. The count stops at 0, so an unpin that
    // comes after unpin_all() does no harm.
    void pin(Cell address, int change) {
        for (Buffer& buffer : buffers_)
            if (reinterpret_cast<Cell>(buffer.bytes) == address) buffer.pins = std::max(0, buffer.pins + change);
    }

    void unpin_all() {
        for (Buffer& buffer : buffers_) buffer.pins = 0;
    }

    int open(const std::string& name) {
        // The old file must take its changes before the name and descriptor change; if that fails,
        // the old file and its buffers stay in use.
        const int saved = save();
        if (saved != 0) return saved;
        empty();
        close_file();
        name_ = name;
        return open_file() ? 0 : kFileNotOpened;
    }

private:
    static void save_at_exit() { instance().save(); }

    Buffer* find(Cell number) {
        for (Buffer& buffer : buffers_)
            if (buffer.assigned && buffer.block == number) return &buffer;
        return nullptr;
    }

    // An unassigned buffer, else the one used longest ago, written back
    // first when it was updated; a buffer being interpreted only when
    // every one is.
    Buffer* free_buffer() {
        Buffer* oldest = nullptr;
        for (Buffer& buffer : buffers_) {
            if (buffer.pins > 0) continue;
            if (!buffer.assigned) return &buffer;
            if (oldest == nullptr || buffer.last_use < oldest->last_use) oldest = &buffer;
        }
        if (oldest == nullptr) oldest = &buffers_[clock_ % kBuffers];
        // When the write fails the buffer keeps its block and its mark, so the change is not lost.
        if (oldest->updated && write_block(*oldest) != 0) return nullptr;
        oldest->assigned = oldest->updated = false;
        // Otherwise a following update() could mark a buffer that no longer holds the block the
        // caller meant.
        if (current_ == oldest) current_ = nullptr;
        return oldest;
    }

    // The file is opened at its first use, made when it is missing; one
    // that cannot be written is read.
    bool open_file() {
        if (fd_ >= 0) return true;
        fd_ = ::open(name_.c_str(), O_RDWR | O_CREAT, 0644);
        if (fd_ < 0) fd_ = ::open(name_.c_str(), O_RDONLY);
        return fd_ >= 0;
    }

    void close_file() {
        if (fd_ >= 0) ::close(fd_);
        // The -1 makes the next open_file() open the file now named by name_.
        fd_ = -1;
    }

    static off_t offset_of(Cell number) { return static_cast<off_t>(number) * static_cast<off_t>(kBlockBytes); }

    // Past the end of the file a block is blanks, as in gforth.
    int read_block(Cell number, Buffer& buffer) {
        if (!open_file()) return kFileNotOpened;
        std::size_t got = 0;
        while (got < kBlockBytes) {
            const ssize_t n = pread(fd_, buffer.bytes + got, kBlockBytes - got, offset_of(number) + got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return kReadFailed;
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        // In a file of 1500 bytes, block 1 gets 476 bytes and then 548 blanks.
        std::memset(buffer.bytes + got, ' ', kBlockBytes - got);
        return 0;
    }

    int write_block(const Buffer& buffer) {
        if (!open_file()) return kFileNotOpened;
        std::size_t put = 0;
        while (put < kBlockBytes) {
            const ssize_t n = pwrite(fd_, buffer.bytes + put, kBlockBytes - put, offset_of(buffer.block) + put);
            if (n < 0 && errno == EINTR) continue;
            // A file opened only for reading fails here, and counting 0 as failure keeps the loop
            // from running forever.
            if (n <= 0) return kWriteFailed;
            put += static_cast<std::size_t>(n);
        }
        return 0;
    }

    // Held in place for the whole run, since Forth keeps addresses into these bytes.
    std::array<Buffer, kBuffers> buffers_{};
    Buffer* current_ = nullptr;
    unsigned long clock_ = 0;
    std::string name_ = "blocks.fb";
    int fd_ = -1;
};

// The operation numbers, as the table in block_file.h lists them.
enum BlockOperation : int {
    kBlock = 40,
    kBuffer = 41,
    kUpdate = 42,
    kSave = 43,
    kEmpty = 44,
    kOpen = 45,
    kPin = 46,
    kUnpin = 47,
    kUnpinAll = 48,
    kUpdated = 49,
    kName = 50,
};

}  // namespace

// Relies on kBlock being the lowest number and kName the highest.
bool is_block_operation(int operation) { return operation >= kBlock && operation <= kName; }

extern "C" int standard_block_operation(const Cell* args, int operation) {
    BlockFile& file = BlockFile::instance();
    switch (operation) {
        case kBlock:
            return file.block(args[0], true);
        case kBuffer:
            return file.block(args[0], false);
        case kUpdate:
            return file.update();
        case kSave:
            return file.save();
        case kEmpty:
            file.empty();
            return 0;
        case kOpen:
            // The name comes as a length in args[0] and an address in args[1], with no closing
            // zero needed.
            return file.open(std::string(reinterpret_cast<const char*>(args[1]), args[0]));
        case kPin:
            file.pin(args[0], 1);
            return 0;
        case kUnpin:
            file.pin(args[0], -1);
            return 0;
        case kUnpinAll:
            file.unpin_all();
            return 0;
        case kUpdated:
            return file.current_updated() ? -1 : 0;
        case kName:
            return static_cast<int>(reinterpret_cast<Cell>(file.name()));
        default:
            return EINVAL;
    }
}
