// Differential fuzzer for CzoQueue: the input is a sequence of operations
// (single and block pushes, blocks taken from a queue's own buffer or from
// another queue's, negative and overflowing lengths, pop() and pop(n) with
// any int, reserve(n), copy construction, copy assignment, self-assignment)
// applied to three queues and to their reference models; after every
// operation the held bytes and the public fields must agree with the model (see
// tests/reliability/queue_model.h). A disagreement aborts with a message.
//
// Each operation is 12 bytes: kind, slot, other slot, mode, and two
// little-endian 32-bit numbers a and b whose meaning depends on the kind.
#include <cstdio>
#include <cstdlib>

#include "byte_reader.h"
#include "queue_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zt::ByteReader in(data, size);
    zt::QueueHarness h;
    while (!in.empty() && h.report().ok()) {
        zt::QueueOp op;
        op.kind = static_cast<zt::QueueOp::Kind>(in.u8() % zt::QueueOp::kKinds);
        op.slot = in.u8();
        op.other = in.u8();
        op.mode = in.u8();
        op.a = in.u32();
        op.b = in.u32();
        h.apply(op);
    }
    if (!h.report().ok()) {
        std::fprintf(stderr, "CzoQueue disagrees with its model (%d failures); first:\n  %s\n", h.report().failures(),
                     h.report().first().c_str());
        std::abort();
    }
    return 0;
}
