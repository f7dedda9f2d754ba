#!/usr/bin/env python3
"""Writes the title-list fixtures: capture.txt (KS), capture_johab.txt (the same text in
Johab) and ListType.Ini (user list types of each table, KS). Run from this folder."""


def ks(text):
    return text.encode("cp949")


def at(*pieces):
    """A line from (position, text) pieces: each text starts at its byte position."""
    line = b""
    for pos, text in pieces:
        data = ks(text)
        assert len(line) <= pos, (line, pos)
        line += b" " * (pos - len(line)) + data
    return line


LINES = [
    at((0, "Capture of a board session")),                      # 0
    b"",                                                        # 1
    at((0, "No.0001 Title      : 첫 번째 게시물")),              # 2  B1 title line (cut 21)
    at((0, "----")),                                            # 3
    at((0, "게 시 자 : 홍길동   날짜 : 1999/01/02")),            # 4  B1
    b"",                                                        # 5
    at((0, "No.0002 Title     : 둘째 글")),                      # 6  byte 21 is a trail byte: cut 20
    b"",                                                        # 7
    at((0, "게 시 자 : 임꺽정   날짜 : 1999/01/03")),            # 8  B1
    b"",                                                        # 9
    at((0, "No.0003 Title      : 자료 파일")),                   # 10 board title, replaced below
    b"",                                                        # 11
    at((0, "게 시 자 : Pds-Area: 자료 파일")),                   # 12 B1, and D1's title line
    b"",                                                        # 13
    at((0, "게 시 자         : 김철수")),                        # 14 D1 with the same title
    b"",                                                        # 15
    at((0, "Subject: 안녕하세요")),                              # 16
    at((0, "보낸이 : 이순신 <lee@example.com>")),                # 17 M1
    b"",                                                        # 18
    at((0, "Subject: 안녕하세요")),                              # 19
    at((0, "보낸이 : 이순신")),                                  # 20 M1, same title: not added
    b"",                                                        # 21
    at((0, "편지읽기(0007) Sent: 회의 안내"), (66, "page:1/3")),  # 22 M2
    at((0, "편지읽기 without a page mark")),                     # 23 no title
    at((0, "Title: 공지 사항")),                                 # 24
    at((0, "보낸이:관리자"), (50, "조회:12")),                    # 25 B2
    b"",                                                        # 26
    at((0, "Title: 숨은 제목")),                                 # 27
    at((0, "보낸이:누구"), (30, "조회:3"), (53, ":"), (61, "line 5")),  # 28 B2 fails, B5 not tried
    b"",                                                        # 29
    at((0, "[등록자] 장보고"), (35, "1건")),                      # 30 B3
    at((0, "[제  목] 해상 무역")),                               # 31 B3 title line
    b"",                                                        # 32
    at((0, "Title: 첫째 올림")),                                 # 33
    at((0, "올린이 김유신"), (37, ":"), (46, ":")),               # 34 B4 37/46
    b"",                                                        # 35
    at((0, "Subject: 셋째 올림")),                               # 36
    at((0, "올린이 을지문덕"), (42, ":"), (54, ":")),             # 37 B4 42/54
    at((0, "Title: 안 나옴")),                                   # 38
    at((0, "올린이 강감찬"), (40, ":"), (42, ":"), (54, ":")),    # 39 B4 40 without 51: no title
    at((0, "-- list header --")),                               # 40
    at((2, "12  자료 목록 제목"), (55, ":"), (64, "LINE 9")),     # 41 B5 (positions after the blanks)
    at((0, "        ")),                                        # 42 blanks only
    at((0, "0042 글꼴 모음 이야기"), (58, ":"), (70, "lines")),   # 43 B6
    at((0, "작성자: 세종   번호 77")),                            # 44 user board type
    at((0, "제목: 훈민정음")),                                   # 45 its title line
    at((0, "from 민들레 편지가 도착했습니다")),                   # 46 user mail type, word mode
    at((0, "[PDS] 파일명")),                                     # 47 user download type: two words only
    at((0, "[PDS] 0042 새 글꼴 모음")),                          # 48 user download type
]

TYPES = (
    "[Version]\r\nVersion=2.3\r\n"
    "[Notice]\r\nCount=1\r\n"
    "Type1=6,1,1,0,0,0,7,0,작성자:,작성자:,0,4,1,번호,번호,0,0,0,/*,/*,0,0,0,/*,/*,\r\n"
    "[Pds]\r\nCount=1\r\n"
    "Type1=2,1,0,0,1,0,5,0,[PDS],[PDS],0,0,0,/*,/*,0,0,0,/*,/*,0,0,0,/*,/*,\r\n"
    "[Mail]\r\nCount=1\r\n"
    "Type1=2,1,0,0,1,0,4,1,From,From,0,0,0,/*,/*,0,0,0,/*,/*,0,0,0,/*,/*,\r\n"
)

text = b"\r\n".join(LINES) + b"\r\n"
with open("capture.txt", "wb") as f:
    f.write(text)
with open("capture_johab.txt", "wb") as f:
    f.write(text.decode("cp949").encode("johab"))
with open("ListType.Ini", "wb") as f:
    f.write(ks(TYPES))
