// The float cache: a run of the standard mode's common floating-point
// words (rewrite.h's FloatRun step: stack words, the four operations,
// FSQRT, sign changes, comparisons, S>F, float literals, and F@ and F!
// at known addresses) laid down as one piece of code. The floating-point
// stack pointer is read once and the run's needs are checked once, as
// each word would check its own: the depth it reaches below its start
// (-45 unless there) and the room each word asks for above it (-44). If
// either fails, the words run one by one through their codewords, so the
// report is the one threaded code gives. Otherwise the stack words only
// rename floats (an input's slot, a scratch cell, a literal's cell laid
// down in the code, a value kept on the x87 stack); each operation is the
// x87 code of its word (standard/float.S) with the same operands in the
// same roles, its result kept on the x87 stack (a double exactly: the
// unit rounds to 53 bits, and a result past the double's range is
// rounded through memory to an infinity, as the word's store would); and
// the floats the run leaves are written to their slots, bit for bit (a
// cell's through an XMM register, which keeps a signalling NaN as it
// is), before the pointer's one store. Nothing in a run may fault, and no
// point of the stack map lies inside it, so a fault or Ctrl-C finds the
// float stack as threaded code leaves it. docs/native.md, "The float
// cache".
#include <algorithm>
#include <cstdint>
#include <list>

#include "emitter.h"
#include "float_stack.h"
#include "header_layout.h"
#include "memory.h"
#include "modes.h"

extern "C" {
extern char float_scale_down[], float_scale_up[];  // standard/float.S
}

using Xbyak::Fpu;
using Xbyak::Reg32;
using Xbyak::Reg8;
using Xbyak::Xmm;

namespace {

constexpr std::uint64_t kSignBit = 0x8000000000000000ull;
constexpr std::uint64_t kInfinityBits = 0x7FF0000000000000ull;

enum class FloatOp {
    Drop, Dup, Over, Swap, Rot, MinusRot,
    Plus, Minus, Star, Slash, Sqrt, Negate, Abs,
    ZeroEquals, ZeroLess, Less, Equals,
    FromCell, Literal, Fetch, Store,
};

// A word of the run: the floats it takes (and checks for), the room it
// checks for above them, the floats and cells it leaves.
struct FloatWord {
    const WordRecord* record;
    FloatOp op;
    int in;
    int room;
    int out;
};

const FloatWord kFloatWords[] = {
    {&record_FDROP, FloatOp::Drop, 1, 0, 0},
    {&record_FDUP, FloatOp::Dup, 1, 1, 2},
    {&record_FOVER, FloatOp::Over, 2, 1, 3},
    {&record_FSWAP, FloatOp::Swap, 2, 0, 2},
    {&record_FROT, FloatOp::Rot, 3, 0, 3},
    {&record_FMINUSROT, FloatOp::MinusRot, 3, 0, 3},
    {&record_FPLUS, FloatOp::Plus, 2, 0, 1},
    {&record_FMINUS, FloatOp::Minus, 2, 0, 1},
    {&record_FSTAR, FloatOp::Star, 2, 0, 1},
    {&record_FSLASH, FloatOp::Slash, 2, 0, 1},
    {&record_FSQRT, FloatOp::Sqrt, 1, 0, 1},
    {&record_FNEGATE, FloatOp::Negate, 1, 0, 1},
    {&record_FABS, FloatOp::Abs, 1, 0, 1},
    {&record_FZEROEQ, FloatOp::ZeroEquals, 1, 0, 0},
    {&record_FZEROLESS, FloatOp::ZeroLess, 1, 0, 0},
    {&record_FLESS, FloatOp::Less, 2, 0, 0},
    {&record_FEQUAL, FloatOp::Equals, 2, 0, 0},
    {&record_STOF, FloatOp::FromCell, 0, 1, 1},
    {&record_FLIT, FloatOp::Literal, 0, 1, 1},
    {&record_FFETCH, FloatOp::Fetch, 0, 1, 1},
    {&record_FSTORE, FloatOp::Store, 1, 0, 0},
};

bool is_nan(std::uint64_t bits) { return (bits & ~kSignBit) > kInfinityBits; }

const FloatWord* float_word(const Word& word) {
    for (const FloatWord& row : kFloatWords)
        if (is(word, *row.record)) return &row;
    return nullptr;
}

// The known address a word pushes without code of its own: a CREATE or
// VARIABLE word's, or an FVARIABLE's (its DOES> part FALIGNED, `7 + -8
// AND`, on its data address).
bool known_address(const WordTable& words, const Operation& operation, Cell& address) {
    const Word& word = operation.word;
    if (word.kind == WordKind::Created) {
        address = word.cfa + CREATE_BODY;
        return true;
    }
    if (word.kind != WordKind::DoesInline) return false;
    const auto does = words.does_part(word.cfa);
    if (!does || does->size() != 2 || (*does)[0].word.kind != WordKind::Inline) return false;
    const Cell aligned = (*does)[0].word.cfa;
    const auto body = read_body(words, aligned + 4, words.body_end(aligned));
    constexpr Cell kFloat = 8;
    if (!body || body->size() != 5 || (*body)[0].word.kind != WordKind::Literal || (*body)[0].value != kFloat - 1 ||
        !is((*body)[1].word, record_ADD) || (*body)[2].word.kind != WordKind::Literal ||
        (*body)[2].value != Cell(-kFloat) || !is((*body)[3].word, record_AND))
        return false;
    address = (word.cfa + CREATE_BODY + kFloat - 1) & Cell(-kFloat);
    return true;
}

// A float at the address cannot fault: it lies in the data area.
bool safe_float_address(Cell address) { return address >= data_area_start && address <= data_area_end - 8; }

// The operations of the run's item at i: a float word; LIT lo LIT hi
// (FLIT), as FLITERAL compiles a literal; or a known address and F@ or
// F!; 0 for anything else.
std::size_t item_length(const WordTable& words, const Operations& operations, std::size_t i, std::size_t to,
                        const std::unordered_set<Cell>& targets) {
    const FloatWord* row = float_word(operations[i].word);
    if (row != nullptr) return row->op == FloatOp::Literal ? 0 : 1;
    if (i + 1 >= to || targets.count(operations[i + 1].at) != 0) return 0;
    Cell address = 0;
    row = float_word(operations[i + 1].word);
    if (row != nullptr && (row->op == FloatOp::Fetch || row->op == FloatOp::Store) &&
        (operations[i].word.kind == WordKind::Literal || known_address(words, operations[i], address)))
        return 2;
    if (i + 2 < to && operations[i].word.kind == WordKind::Literal &&
        operations[i + 1].word.kind == WordKind::Literal && targets.count(operations[i + 2].at) == 0) {
        row = float_word(operations[i + 2].word);
        if (row != nullptr && row->op == FloatOp::Literal) return 3;
    }
    return 0;
}

// The scratch cells of a run's results: runs never nest nor call, so
// one set serves every run.
constexpr std::size_t kMostItems = 32;
alignas(16) double run_scratch[2 * kMostItems];  // a result or spill each, at most two an item
// Where a result past the double's range is rounded to an infinity.
alignas(8) double overflow_scratch;

constexpr std::size_t kMostMoves = 8;  // the XMM registers
constexpr int kMostTakenCells = 2;
constexpr int kMostFlags = 2;
constexpr std::uint64_t kLargestDouble = 0x7FEFFFFFFFFFFFFFull;
// The x87 registers: values the run keeps, at most kMostKept before a
// word loads (it loads two at most and its result's check takes two).
constexpr std::size_t kMostKept = 4;

}  // namespace

std::size_t float_run_end(const WordTable& words, const Operations& operations, std::size_t at, std::size_t to,
                          const std::unordered_set<Cell>& targets) {
    if (!mode_active(MODE_STANDARD)) return at;
    std::size_t end = at, items = 0;
    while (end < to && items < kMostItems && (end == at || targets.count(operations[end].at) == 0)) {
        const std::size_t length = item_length(words, operations, end, to, targets);
        if (length == 0) break;
        end += length;
        ++items;
    }
    return end;
}

// A float of the run: the slot of an input (0 the top one at the start),
// a scratch cell, a literal's cell in the code, or a value on the x87
// stack (by number), an operation's result, a double exactly.
struct FloatName {
    enum Kind { Input, Scratch, Constant, Register } kind;
    int index;
    bool in_register() const { return kind == Register; }
};

struct Emitter::FloatRun {
    FloatRun(Emitter& emitter, const Operations& body) : code(emitter), operations(body) {}
    Emitter& code;
    const Operations& operations;
    // What the run knows as it goes, the same when planned and laid down.
    std::vector<FloatName> floats;  // deepest first
    int inputs = 0;
    int growth = 0;  // the most room a word asks for above the start
    int scratch = 0;
    int cells_taken = 0;
    int flags = 0;
    std::vector<std::uint64_t> constants;
    std::vector<int> x87;  // the values on the x87 stack, the top one last
    int values = 0;
    // Laid down only:
    bool emit = false;
    int fsp = -1;
    Cell constants_at = 0;
    std::vector<Item> taken;  // the cells S>F takes, the top one first
    // The way off for a result past the double's range, and back.
    struct Overflow {
        Label to, back;
    };
    std::list<Overflow> overflows;

    int net() const { return static_cast<int>(floats.size()) - inputs; }

    int constant(std::uint64_t bits) {
        for (std::size_t k = 0; k < constants.size(); ++k)
            if (constants[k] == bits) return static_cast<int>(k);
        constants.push_back(bits);
        return static_cast<int>(constants.size()) - 1;
    }

    Xbyak::RegExp where(const FloatName& name) const {
        switch (name.kind) {
            case FloatName::Input:
                return Reg32(fsp) + 8 * name.index;
            case FloatName::Scratch:
                return Xbyak::RegExp(address_of(&run_scratch[name.index]));
            case FloatName::Constant:
            case FloatName::Register:
                break;
        }
        return Xbyak::RegExp(constants_at + 8 * name.index);
    }

    FloatName pop() {
        const FloatName top = floats.back();
        floats.pop_back();
        return top;
    }

    // A new scratch cell for a result.
    FloatName result() { return FloatName{FloatName::Scratch, scratch++}; }

    // The final floats in memory that are not in their slots: each moves there.
    std::size_t moves() const {
        std::size_t count = 0;
        const int out = static_cast<int>(floats.size());
        for (int j = 0; j < out; ++j) {
            const FloatName& name = floats[out - 1 - j];
            if (!name.in_register() && (name.kind != FloatName::Input || name.index != inputs - out + j)) ++count;
        }
        return count;
    }

    // The x87 stack: st(k) of a value, whether a float of the run names it.
    int depth(int value) const {
        for (std::size_t k = 0; k < x87.size(); ++k)
            if (x87[x87.size() - 1 - k] == value) return static_cast<int>(k);
        throw Xbyak::Error(Xbyak::ERR_INTERNAL);
    }
    Fpu st(const FloatName& name) const { return Fpu(depth(name.index)); }
    bool named(int value) const {
        return std::any_of(floats.begin(), floats.end(),
                           [&](const FloatName& name) { return name.in_register() && name.index == value; });
    }
    // A new value on top (what the instruction laid down pushed).
    FloatName pushed() {
        x87.push_back(values++);
        return FloatName{FloatName::Register, x87.back()};
    }
    // The top value exchanged with st(k).
    void exchange(int k) {
        if (k == 0) return;
        if (emit) code.fxch(Fpu(k));
        std::swap(x87.back(), x87[x87.size() - 1 - k]);
    }
    void pop_top() {
        if (emit) code.fstp(code.st0);
        x87.pop_back();
    }
    // A copy of the float on top of the x87 stack, as a new value.
    FloatName load(const FloatName& name) {
        if (emit) {
            if (name.in_register()) code.fld(st(name));
            else code.fld(code.qword[where(name)]);
        }
        return pushed();
    }
    // Values no float names any more leave the x87 stack, each brought
    // to the top by an exchange (which costs the others nothing).
    void drop_unnamed() {
        for (std::size_t k = 0; k < x87.size();) {
            if (named(x87[x87.size() - 1 - k])) {
                ++k;
                continue;
            }
            exchange(static_cast<int>(k));
            pop_top();
            k = 0;
        }
    }
    // Room for a word's loads: the deepest values kept go to scratch cells.
    void make_room() {
        while (x87.size() > kMostKept) {
            const int value = x87.front();
            exchange(static_cast<int>(x87.size()) - 1);
            const FloatName cell = result();
            if (emit) code.fstp(code.qword[where(cell)]);
            x87.pop_back();
            for (FloatName& name : floats)
                if (name.in_register() && name.index == value) name = cell;
        }
    }

    // The k-th cell the run takes from the cache (0 the top one): from
    // the cache as it stands when planned, from those taken when laid down.
    bool cell(std::size_t k, const std::vector<Item>* cache, Item& item) const {
        if (cache == nullptr) {
            item = taken[k];
            return true;
        }
        if (k >= cache->size()) return false;
        item = (*cache)[cache->size() - 1 - k];
        return true;
    }

    // The item at i onto the run; false (nothing changed) if the run
    // cannot take it here. cache: the stack cache when planned.
    bool take(std::size_t i, std::size_t length, const std::vector<Item>* cache) {
        const FloatWord& row = *float_word(operations[i + length - 1].word);
        const bool flag = row.op == FloatOp::ZeroEquals || row.op == FloatOp::ZeroLess ||
                          row.op == FloatOp::Less || row.op == FloatOp::Equals;
        if (flag && flags == kMostFlags) return false;
        const bool access = row.op == FloatOp::Fetch || row.op == FloatOp::Store;
        Cell address = 0;
        Item item{};
        if (access && length == 2) {
            if (!known_address(code.words_, operations[i], address)) address = operations[i].value;
            if (!safe_float_address(address)) return false;
        }
        // S>F, and F@ or F! of a known address, take a cell the cache
        // holds, none the run pushed.
        const bool takes_cell = row.op == FloatOp::FromCell || (access && length == 1);
        if (takes_cell) {
            if (flags > 0 || cells_taken == kMostTakenCells || !cell(cells_taken, cache, item)) return false;
            if (access) {
                if (!item.constant || !safe_float_address(item.value)) return false;
                address = item.value;
            }
        }
        if (row.room > 0) growth = std::max(growth, net() + row.room);
        while (static_cast<int>(floats.size()) < row.in)
            floats.insert(floats.begin(), FloatName{FloatName::Input, inputs++});
        if (access && length == 1) ++cells_taken;
        apply(row, i, address);
        return true;
    }

    // F@ and F! at a known address in the data area, which cannot fault:
    // the float's 64 bits moved.
    void access_at(FloatOp op, Cell address) {
        if (op == FloatOp::Fetch) {
            const FloatName r = result();
            if (emit) {
                code.movq(code.xmm0, code.qword[address]);
                code.movq(code.qword[where(r)], code.xmm0);
            }
            floats.push_back(r);
            return;
        }
        make_room();
        const FloatName r = pop();
        if (r.in_register()) {
            load(r);
            if (emit) code.fstp(code.qword[address]);
            x87.pop_back();
            drop_unnamed();
            return;
        }
        if (emit) {
            code.movq(code.xmm0, code.qword[where(r)]);
            code.movq(code.qword[address], code.xmm0);
        }
    }

    // address: F@'s and F!'s.
    void apply(const FloatWord& row, std::size_t i, Cell address) {
        const std::size_t n = floats.size();
        switch (row.op) {
            case FloatOp::Drop:
                floats.pop_back();
                break;
            case FloatOp::Dup:
                floats.push_back(floats[n - 1]);
                break;
            case FloatOp::Over:
                floats.push_back(floats[n - 2]);
                break;
            case FloatOp::Swap:
                std::swap(floats[n - 1], floats[n - 2]);
                break;
            case FloatOp::Rot: {
                const FloatName third = floats[n - 3];
                floats.erase(floats.end() - 3);
                floats.push_back(third);
                break;
            }
            case FloatOp::MinusRot: {
                const FloatName top = pop();
                floats.insert(floats.end() - 2, top);
                break;
            }
            case FloatOp::Plus:
            case FloatOp::Minus:
            case FloatOp::Star:
            case FloatOp::Slash: {
                make_room();
                const FloatName r2 = pop(), r1 = pop();
                floats.push_back(arithmetic(row.op, r1, r2));
                drop_unnamed();
                break;
            }
            case FloatOp::Sqrt: {
                make_room();
                const FloatName r1 = pop();
                const FloatName r = load(r1);
                if (emit) code.fsqrt();
                floats.push_back(r);
                drop_unnamed();
                break;
            }
            case FloatOp::Negate:
            case FloatOp::Abs: {
                make_room();
                const FloatName r1 = pop();
                const bool negate = row.op == FloatOp::Negate;
                if (r1.in_register()) {
                    // A result: never a signalling NaN, so the unit's own
                    // sign change gives the bits the word's gives.
                    const FloatName r = load(r1);
                    if (emit) negate ? code.fchs() : code.fabs();
                    floats.push_back(r);
                    drop_unnamed();
                    break;
                }
                // The sign bit flipped or cleared, as the words do it on
                // the cell's bits.
                const int mask = constant(negate ? kSignBit : ~kSignBit);
                const FloatName r = result();
                if (emit) {
                    code.movq(code.xmm0, code.qword[where(r1)]);
                    code.movq(code.xmm1, code.qword[where(FloatName{FloatName::Constant, mask})]);
                    if (negate) code.pxor(code.xmm0, code.xmm1);
                    else code.pand(code.xmm0, code.xmm1);
                    code.movq(code.qword[where(r)], code.xmm0);
                }
                floats.push_back(r);
                break;
            }
            case FloatOp::ZeroEquals:
            case FloatOp::ZeroLess:
            case FloatOp::Less:
            case FloatOp::Equals:
                comparison(row.op);
                break;
            case FloatOp::FromCell: {
                make_room();
                if (emit) {
                    const Item cell = taken[cells_taken];
                    if (cell.constant) code.push(cell.value);
                    else code.push(Reg32(cell.reg));
                    code.fild(code.dword[code.esp]);
                    code.lea(code.esp, code.ptr[code.esp + 4]);
                    code.release(cell);
                }
                ++cells_taken;
                floats.push_back(pushed());
                break;
            }
            case FloatOp::Fetch:
            case FloatOp::Store:
                access_at(row.op, address);
                break;
            case FloatOp::Literal: {
                // LIT lo LIT hi (FLIT)
                const std::uint64_t bits = (std::uint64_t(operations[i + 1].value) << 32) | operations[i].value;
                floats.push_back(FloatName{FloatName::Constant, constant(bits)});
                break;
            }
        }
    }

    // fldt at an address (xbyak's fld takes 32- and 64-bit operands only).
    void load_extended(Cell at) {
        constexpr unsigned char kFldExtended = 0xDB, kModRmAbsolute5 = 0x2D;  // DB /5, disp32
        code.db(kFldExtended);
        code.db(kModRmAbsolute5);
        code.dd(at);
    }

    // st0 = st0 op the float.
    void combine(FloatOp op, const FloatName& name) {
        if (!emit) return;
        if (name.in_register()) {
            const Fpu other = st(name);
            switch (op) {
                case FloatOp::Plus: code.fadd(code.st0, other); break;
                case FloatOp::Minus: code.fsub(code.st0, other); break;
                case FloatOp::Star: code.fmul(code.st0, other); break;
                default: code.fdiv(code.st0, other); break;
            }
            return;
        }
        const auto operand = code.qword[where(name)];
        switch (op) {
            case FloatOp::Plus: code.fadd(operand); break;
            case FloatOp::Minus: code.fsub(operand); break;
            case FloatOp::Star: code.fmul(operand); break;
            default: code.fdiv(operand); break;
        }
    }

    // The word's own operations, r1 the first operand each time, as in
    // float.S; the result stays on the x87 stack.
    FloatName arithmetic(FloatOp op, const FloatName& r1, const FloatName& r2) {
        FloatName r{};
        if (op == FloatOp::Plus || op == FloatOp::Minus) {
            r = load(r1);
            combine(op, r2);
        } else {
            // Scaled as F* and F/ are, so that a subnormal result is
            // rounded once (float.S).
            if (emit) load_extended(address_of(float_scale_down));
            r = pushed();
            // The scaled product sd · r1 · r2 rounded once: by a literal
            // that is no NaN, the scale takes the literal first (both
            // products by the scale are exact, and with one NaN at most
            // the order changes nothing), off the way of a result r1.
            const bool literal_first = op == FloatOp::Star && r2.kind == FloatName::Constant &&
                                       r1.kind != FloatName::Constant && !is_nan(constants[r2.index]);
            combine(FloatOp::Star, literal_first ? r2 : r1);
            combine(op, literal_first ? r1 : r2);
            if (emit) {
                load_extended(address_of(float_scale_up));
                code.fmulp();
            }
        }
        check_range();
        return r;
    }

    // The result on top is a double in all but its range: one above the
    // largest double goes off to be rounded to an infinity, as the
    // word's store rounds it. A NaN is unordered and stays.
    void check_range() {
        const int largest = constant(kLargestDouble);
        if (!emit) return;
        code.fld(code.qword[where(FloatName{FloatName::Constant, largest})]);
        code.fld(code.st1);
        code.fabs();
        code.fucomip(code.st0, code.st1);
        code.fstp(code.st0);
        overflows.emplace_back();
        code.ja(overflows.back().to, Emitter::T_NEAR);
        code.L(overflows.back().back);
    }

    // After the run's code: each way off, the top value rounded to a
    // double through memory, and back.
    void lay_down_overflows() {
        for (Overflow& overflow : overflows) {
            code.L(overflow.to);
            code.fstp(code.qword[address_of(&overflow_scratch)]);
            code.fld(code.qword[address_of(&overflow_scratch)]);
            code.jmp(overflow.back, Emitter::T_NEAR);
        }
    }

    void comparison(FloatOp op) {
        make_room();
        const FloatName r2 = pop();
        const bool two = op == FloatOp::Less || op == FloatOp::Equals;
        const FloatName r1 = two ? pop() : r2;
        ++flags;
        if (op == FloatOp::ZeroEquals && !r1.in_register()) {
            if (!emit) return;
            // true for +0 and -0: the bits but the sign's all zero
            const Reg32 flag(code.allocate());
            code.cannot_fault();  // a float of the run
            code.mov(flag, code.dword[where(r1) + 4]);
            code.and_(flag, 0x7FFFFFFF);
            code.cannot_fault();
            code.or_(flag, code.dword[where(r1)]);
            code.sub(flag, 1);
            code.sbb(flag, flag);
            code.push_register(flag.getIdx());
            return;
        }
        const int reg = emit ? code.allocate(true) : 0;
        // As float.S compares: the second operand on top, the first below.
        FloatName first = r1;
        if (!first.in_register()) first = load(r1);
        if (op == FloatOp::ZeroLess || op == FloatOp::ZeroEquals) {
            if (emit) code.fldz();
            pushed();
        } else {
            load(r2);
        }
        if (emit) code.fucomip(code.st0, st(first));
        x87.pop_back();
        if (emit) {
            if (op == FloatOp::Equals || op == FloatOp::ZeroEquals) {
                // equal and ordered: a NaN equals nothing
                Label ordered;
                code.sete(Reg8(reg));
                code.jnp(ordered);
                code.mov(Reg8(reg), 0);
                code.L(ordered);
            } else {
                code.seta(Reg8(reg));
            }
            code.movzx(Reg32(reg), Reg8(reg));
            code.neg(Reg32(reg));
            code.push_register(reg);
        }
        drop_unnamed();
    }

    // The words as threaded code runs them: literals pushed, the others
    // called through their codewords, each at a point of the stack map.
    static void through_codewords(Emitter& code, const Operations& operations, std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k) {
            Cell address = 0;
            if (operations[k].word.kind == WordKind::Literal) {
                code.push_constant(operations[k].value);
                continue;
            }
            if (known_address(code.words_, operations[k], address)) {
                code.push_constant(address);
                continue;
            }
            code.mark_point();
            code.flush();
            code.mov(code.eax, operations[k].word.cfa);
            code.through_threaded_code();
        }
    }

    // The floats left written to their slots, then the pointer; the x87
    // stack empty again.
    void write_back() {
        const int out = static_cast<int>(floats.size());
        std::vector<std::pair<int, int>> moved;  // (slot, XMM register)
        for (int j = 0; j < out; ++j) {
            const FloatName& name = floats[out - 1 - j];
            const int slot = inputs - out + j;
            if (name.in_register() || (name.kind == FloatName::Input && name.index == slot)) continue;
            const int reg = static_cast<int>(moved.size());
            code.movq(Xmm(reg), code.qword[where(name)]);
            moved.push_back({slot, reg});
        }
        for (int j = 0; j < out; ++j) {
            const FloatName& name = floats[out - 1 - j];
            if (!name.in_register()) continue;
            code.fld(st(name));
            code.fstp(code.qword[Reg32(fsp) + 8 * (inputs - out + j)]);
        }
        for (const auto& [slot, reg] : moved) code.movq(code.qword[Reg32(fsp) + 8 * slot], Xmm(reg));
        while (!x87.empty()) pop_top();
        if (inputs == out) return;
        code.lea(Reg32(fsp), code.ptr[Reg32(fsp) + 8 * (inputs - out)]);
        code.cannot_fault();  // the machine's variable
        code.mov(code.ptr[address_of(&var_FSP)], Reg32(fsp));
    }
};

void Emitter::float_run(const Operations& operations, std::size_t from, std::size_t to) {
    static const std::unordered_set<Cell> no_targets;
    for (std::size_t i = from; i < to;) {
        // The longest run from i the cache can take here.
        FloatRun plan{*this, operations};
        std::size_t end = i, good_end = i;
        while (end < to) {
            const std::size_t length = item_length(words_, operations, end, to, no_targets);
            if (!plan.take(end, length, &cache_)) break;
            end += length;
            if (plan.moves() <= kMostMoves) good_end = end;
        }
        if (i != from) mark_point();
        if (good_end == i) {
            // A word it cannot take goes through its codeword.
            const std::size_t length = item_length(words_, operations, i, to, no_targets);
            FloatRun::through_codewords(*this, operations, i, i + length);
            i += length;
            continue;
        }
        lay_down_float_run(operations, i, good_end);
        i = good_end;
    }
}

// The run as planned: the cells S>F takes out of the cache, the rest of
// it in memory; the literals' cells; the check; the code; and the way
// through the codewords when the check fails, which ends with the cache
// the run leaves.
void Emitter::lay_down_float_run(const Operations& operations, std::size_t from, std::size_t to) {
    static const std::unordered_set<Cell> no_targets;
    FloatRun plan{*this, operations};
    for (std::size_t k = from; k < to;) {
        const std::size_t length = item_length(words_, operations, k, to, no_targets);
        plan.take(k, length, &cache_);
        k += length;
    }
    FloatRun run{*this, operations};
    run.emit = true;
    for (int k = 0; k < plan.cells_taken; ++k) run.taken.push_back(pop_item());
    flush();
    const CacheState before = cache_state();
    run.fsp = allocate();
    if (!plan.constants.empty()) {
        Label past;
        jmp(past, T_NEAR);
        align(8);
        run.constants_at = here();
        for (const std::uint64_t bits : plan.constants) {
            dd(static_cast<std::uint32_t>(bits));
            dd(static_cast<std::uint32_t>(bits >> 32));
        }
        // Never run: NOPs as long as the longest instruction, so that a
        // listing (DISASM) that reads the literals as code is back in
        // step at the code after them.
        constexpr int kLongestInstruction = 15;
        for (int k = 0; k < kLongestInstruction; ++k) db(0x90);
        L(past);
    }
    const Reg32 fsp(run.fsp);
    cannot_fault();  // the machine's variable
    mov(fsp, ptr[address_of(&var_FSP)]);
    Label threaded, done;
    if (plan.inputs > 0) {
        cmp(fsp, address_of(float_stack_end) - 8 * plan.inputs);
        ja(threaded, T_NEAR);
    }
    if (plan.growth > 0) {
        cmp(fsp, address_of(float_stack) + 8 * plan.growth);
        jb(threaded, T_NEAR);
    }
    for (std::size_t k = from; k < to;) {
        const std::size_t length = item_length(words_, operations, k, to, no_targets);
        run.take(k, length, nullptr);
        k += length;
    }
    run.write_back();
    release(Item{false, 0, run.fsp});
    const CacheState after = cache_state();
    jmp(done, T_NEAR);
    run.lay_down_overflows();

    L(threaded);
    restore(before);
    for (std::size_t k = run.taken.size(); k-- > 0;) cache_.push_back(run.taken[k]);
    FloatRun::through_codewords(*this, operations, from, to);
    flush();
    restore(after);
    for (std::size_t j = cache_.size(); j-- > 0;) pop(Reg32(cache_[j].reg));
    L(done);
}
