#!/usr/bin/env python3
"""A WebSocket server that is not ours, for the transport's tests.

Prints "PORT <n>" once listening, then one line per event the test checks:
"CLOSE <code> <reason>" when a client's close arrives, "PONG" when a ping was answered.
Modes: echo (send every message back, fragmented in 65,536-byte pieces), garbage (send an
undecodable frame first, then echo), close (close with 1000 "done" after the first message),
ping (ping the client first, then echo), session (answer the hello with a welcome and every
ping with a pong, written here byte by byte), silent (accept TCP and never answer).
"""
import argparse
import asyncio
import socket
import ssl
import struct
import sys
import time

import websockets


def say(line):
    print(line, flush=True)


def text(value):
    data = value.encode("utf-8")
    assert len(data) < 128
    return b"\x01" + bytes([len(data)]) + data


def answer(message):
    """The session's reply to one client message, or None."""
    type_id = struct.unpack_from("<H", message)[0]
    if type_id == 1:  # hello: welcome with no Google client id, the shop open, world 3
        now = int(time.time() * 1000)
        return struct.pack("<H", 68) + b"\x00" + struct.pack("<q?i", now, True, 3) + text("Portowa")
    if type_id == 44:  # ping: client time, request id
        client_ms, request_id = struct.unpack_from("<qi", message, 2)
        now = int(time.time() * 1000)
        return struct.pack("<Hqiq", 45, client_ms, request_id, now)
    return None


async def serve(args):
    context = None
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)

    async def handler(ws, path=None):
        try:
            if args.mode == "garbage":
                await ws.send(b"\x46\x00")
            if args.mode == "ping":
                waiter = await ws.ping()
                await asyncio.wait_for(waiter, 5)
                say("PONG")
            async for message in ws:
                if args.mode == "session":
                    reply = answer(message)
                    if reply is not None:
                        await ws.send(reply)
                    continue
                if args.mode == "close":
                    await ws.close(1000, "done")
                    break
                pieces = [message[i:i + 65536] for i in range(0, len(message), 65536)]
                await ws.send(pieces if len(pieces) > 1 else message)
        except websockets.ConnectionClosed:
            pass
        say("CLOSE %s %s" % (ws.close_code, ws.close_reason))

    async with websockets.serve(handler, "127.0.0.1", 0, ssl=context, max_size=None,
                                ping_interval=None) as server:
        say("PORT %d" % server.sockets[0].getsockname()[1])
        await asyncio.Future()


def silent():
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen()
    say("PORT %d" % listener.getsockname()[1])
    held = []
    while True:
        held.append(listener.accept())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("mode", choices=["echo", "garbage", "close", "ping", "session", "silent"])
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()
    if args.mode == "silent":
        silent()
    else:
        asyncio.run(serve(args))


if __name__ == "__main__":
    sys.exit(main())
