// Index loops: a DO ... LOOP whose body branches (so it is no register
// loop) but calls nothing, runs no copied primitive and opens no loop of
// its own keeps its index in EDI, which I shares, instead of stepping the
// return-stack cell in memory. Nothing in such a body can read that cell
// (no R@, no word with a return cell of its own), so it keeps the start
// value, as in a register loop; UNLOOP, EXIT and LEAVE drop it as ever.
#include "emitter.h"
#include "loop_frame.h"

using Xbyak::Reg32;

namespace {

// Only literals, constants, branches and the primitives the cache runs,
// with no return-stack word but I, J and UNLOOP, in words expanded in line
// too; true if so.
bool calls_nothing(const WordTable& words, const Operations& operations, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        const Word& word = operations[i].word;
        StackEffect effect{0, 0};
        switch (word.kind) {
            case WordKind::Literal:
            case WordKind::Constant:
            case WordKind::Created:
            case WordKind::String:
            case WordKind::Branch:
            case WordKind::ZeroBranch:
            case WordKind::Exit:
                break;
            case WordKind::Copy:
                if (!cached_effect(word, effect) || is(word, record_PAREN_DO)) return false;
                if ((word.return_cells != 0 || word.return_needed != 0 || word.reads_ip) && !is(word, record_I) &&
                    !is(word, record_J) && !is(word, record_UNLOOP))
                    return false;
                // UNLOOP only on the way out (UNLOOP EXIT, LEAVE's UNLOOP
                // BRANCH): an I after it is the loop around's.
                if (is(word, record_UNLOOP) &&
                    (i + 1 >= to || (operations[i + 1].word.kind != WordKind::Exit &&
                                     operations[i + 1].word.kind != WordKind::Branch)))
                    return false;
                break;
            case WordKind::Inline: {
                const auto body = read_body(words, word.cfa + 4, words.body_end(word.cfa));
                if (!body || !calls_nothing(words, *body, 0, body->size())) return false;
                break;
            }
            default:
                return false;
        }
    }
    return true;
}

}  // namespace

bool index_loop_fits(const WordTable& words, const Operations& operations, std::size_t do_at, std::size_t to,
                     std::size_t& end) {
    if (do_at + 1 >= to) return false;
    const Cell head = operations[do_at + 1].at;
    end = do_at + 1;
    while (end < to && !(operations[end].word.kind == WordKind::Loop && operations[end].target == head)) {
        if (operations[end].word.kind == WordKind::PlusLoop && operations[end].target == head) return false;
        ++end;
    }
    return end != to && calls_nothing(words, operations, do_at + 1, end);
}

void Emitter::index_loop() {
    // Never inside another loop that holds EDI: such a body opens no loop.
    if (registers_.holding() || registers_.index_register(0) >= 0) throw Xbyak::Error(Xbyak::ERR_INTERNAL);
    // (DO) as the primitive lays it down, the index also in EDI.
    const Item index = open_loop();
    const Reg32 counter(kLoopRegister);
    if (!registers_.is_free(kLoopRegister) &&
        !(!index.constant && index.reg == kLoopRegister && !shared(kLoopRegister)))
        flush();
    if (index.constant) mov(counter, index.value);
    else if (index.reg != kLoopRegister) mov(counter, Reg32(index.reg));
    release(index);
    registers_.hold(kLoopRegister);
    registers_.index_in(0, kLoopRegister);
}

// Its (LOOP): the cells the head keeps back in their registers, EDI
// stepped and compared with the limit's cell.
void Emitter::index_loop_step(const Operation& operation, Labels& labels) {
    Target& head = labels[operation.target];
    to_target(head);
    const Reg32 counter(kLoopRegister);
    inc(counter);
    cmp(counter, ptr[ebp + LOOP_LIMIT]);
    jne(head.label, T_NEAR);
    lea(ebp, ptr[ebp + LOOP_CELLS]);
    registers_.index_in(0, -1);
    // The head's cells are in registers of their own: no cell is in EDI.
    registers_.let_go(kLoopRegister);
}
