/*
 * The gate to the host: service handles, SYSCALL0 to SYSCALL3 and BYE.
 *
 * Registers: ESI IP (kept in saved_ip across the call), ESP data stack,
 * EBP return stack; EAX ECX EBX scratch, EBX holds the data-stack pointer
 * while the host routine runs.
 * A service handle is the address of a C-convention routine in
 * host_services.cpp. The SYSCALL words call it through a register, so
 * their code may be copied by INLINE.
 * The memory map and the machine model: machine/machine.inc.
 */
#include "machine.inc"

/* SYS_BRK ( -- handle ) the end of the data area */
DEFCONST SYS_BRK, break_address
/* SYS_EXIT ( -- handle ) end the program with a code */
DEFCONST SYS_EXIT, report_exit
/* SYS_OPEN ( -- handle ) open a file: name flags mode */
DEFCONST SYS_OPEN, host_open
/* SYS_CLOSE ( -- handle ) close a descriptor */
DEFCONST SYS_CLOSE, host_close
/* SYS_READ ( -- handle ) read: descriptor buffer count */
DEFCONST SYS_READ, host_read
/* SYS_WRITE ( -- handle ) write: descriptor buffer count */
DEFCONST SYS_WRITE, host_write
/* SYS_CREAT ( -- handle ) create a file: name mode */
DEFCONST SYS_CREAT, host_creat
/* SYS_LSEEK ( -- handle ) move the file position: descriptor offset origin */
DEFCONST SYS_LSEEK, host_lseek
/* SYS_GETENV ( -- handle ) look up an environment variable */
DEFCONST SYS_GETENV, host_getenv
/* SYS_MALLOC ( -- handle ) allocate heap memory */
DEFCONST SYS_MALLOC, host_malloc
/* SYS_FREE ( -- handle ) release a heap block */
DEFCONST SYS_FREE, host_free
/* SYS_REALLOC ( -- handle ) resize a heap block */
DEFCONST SYS_REALLOC, host_realloc
/* SYS_MEMSET ( -- handle ) fill memory: address byte count */
DEFCONST SYS_MEMSET, host_memset
/* SYS_MEMMOVE ( -- handle ) copy memory: destination source count */
DEFCONST SYS_MEMMOVE, host_memmove

/* Copy the top n argument cells of the data stack (kept in EBX) into the
   aligned frame, first argument lowest. */
.macro COPY_ARGUMENT index
    mov (4*\index)(%ebx), %ecx
    mov %ecx, (4*\index)(%esp)
.endm

/* Record the machine for a fault in the service, then open the frame. */
.macro SERVICE_ENTER
    mov %esp, saved_sp
    mov %ebp, saved_rp
    HOST_ENTER
.endm

/* SYSCALL0 ( handle -- result ) call a service with no arguments */
DEFCODE SYSCALL0
    pop %eax
    SERVICE_ENTER
    call *%eax
    HOST_LEAVE
    push %eax
ENDCODE SYSCALL0

/* SYSCALL1 ( a1 handle -- result ) call a service with one argument */
DEFCODE SYSCALL1
    pop %eax
    SERVICE_ENTER
    COPY_ARGUMENT 0
    call *%eax
    HOST_LEAVE
    mov %eax, (%esp)
ENDCODE SYSCALL1

/* SYSCALL2 ( a2 a1 handle -- result ) call a service with two arguments */
DEFCODE SYSCALL2
    pop %eax
    SERVICE_ENTER
    COPY_ARGUMENT 0
    COPY_ARGUMENT 1
    call *%eax
    HOST_LEAVE
    lea 4(%esp), %esp
    mov %eax, (%esp)
ENDCODE SYSCALL2

/* SYSCALL3 ( a3 a2 a1 handle -- result ) call a service with three arguments */
DEFCODE SYSCALL3
    pop %eax
    SERVICE_ENTER
    COPY_ARGUMENT 0
    COPY_ARGUMENT 1
    COPY_ARGUMENT 2
    call *%eax
    HOST_LEAVE
    lea 8(%esp), %esp
    mov %eax, (%esp)
ENDCODE SYSCALL3

/* BYE ( -- ) end the program with code 0 */
DEFCODE BYE
    ALIGNED_ENTER
    movl $0, (%esp)
    call report_exit
ENDCODE BYE
