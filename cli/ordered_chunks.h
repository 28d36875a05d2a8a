#pragma once
// Work on consecutive runs of a long sequence on worker threads, handed back
// in order: a sweep's rows are made side by side and written as they come.

#include <QtGlobal>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace cli {

// Calls make(first, last) for the chunks [first, last) of [0, count), each
// `chunkSize` long (the last one shorter), on `threads` worker threads, and
// take(chunk) on the calling thread for each made chunk in order. At most
// 2·threads chunks are made ahead of the one taken, so memory stays bounded
// whatever the count. take() returning false stops the run: no later chunk
// is taken, and the workers stop after the chunks they are making. With one
// thread, or one chunk, everything runs on the calling thread.
template <class Chunk, class Make, class Take>
void orderedChunks(qint64 count, qint64 chunkSize, unsigned threads, const Make& make, const Take& take)
{
    const qint64 chunks = (count + chunkSize - 1) / chunkSize;
    const auto range = [&](qint64 c) { return std::make_pair(c * chunkSize, std::min(count, (c + 1) * chunkSize)); };
    if (threads <= 1 || chunks <= 1) {
        for (qint64 c = 0; c < chunks; ++c) {
            const auto [first, last] = range(c);
            if (!take(make(first, last)))
                return;
        }
        return;
    }
    const qint64 window = 2 * qint64(threads);
    std::vector<std::optional<Chunk>> waiting(static_cast<std::size_t>(window));  // chunk c waits in slot c % window
    std::mutex mutex;
    std::condition_variable made, freed;
    qint64 next = 0;   // the next chunk to make
    qint64 taken = 0;  // chunks taken so far
    bool stop = false;
    const auto work = [&] {
        for (;;) {
            qint64 c = 0;
            {
                std::unique_lock lock(mutex);
                freed.wait(lock, [&] { return stop || next >= chunks || next < taken + window; });
                if (stop || next >= chunks)
                    return;
                c = next++;
            }
            const auto [first, last] = range(c);
            Chunk chunk = make(first, last);
            {
                std::lock_guard lock(mutex);
                waiting[static_cast<std::size_t>(c % window)] = std::move(chunk);
            }
            made.notify_one();  // only the taking thread waits for a chunk
        }
    };
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < threads; ++i)
        workers.emplace_back(work);
    for (qint64 c = 0; c < chunks; ++c) {
        std::optional<Chunk> chunk;
        {
            std::unique_lock lock(mutex);
            std::optional<Chunk>& slot = waiting[static_cast<std::size_t>(c % window)];
            made.wait(lock, [&] { return slot.has_value(); });
            chunk = std::move(slot);
            slot.reset();
            ++taken;
        }
        freed.notify_all();
        if (!take(std::move(*chunk))) {
            {
                std::lock_guard lock(mutex);
                stop = true;
            }
            freed.notify_all();
            break;
        }
    }
    for (std::thread& w : workers)
        w.join();
}

}  // namespace cli
