<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>AddQobuzPlaylist</name>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>설명</translation>
    </message>
</context>
<context>
    <name>AddRadioDialog</name>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Freqency</source>
        <translation>주파수</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>최대</translation>
    </message>
</context>
<context>
    <name>AddShareDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>작업 그룹</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>별칭</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
</context>
<context>
    <name>AlarmDialog</name>
    <message>
        <source>AM/PM</source>
        <translation>오전/오후</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>시</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
</context>
<context>
    <name>AnalogInVolumeDialog</name>
    <message>
        <source>Analog in</source>
        <translation>아날로그 입력</translation>
    </message>
    <message>
        <source>Aux in</source>
        <translation>AUX 입력</translation>
    </message>
    <message>
        <source>Phono in</source>
        <translation>포노 입력</translation>
    </message>
    <message>
        <source>Analog In Volume</source>
        <translation>아날로그 입력 볼륨</translation>
    </message>
</context>
<context>
    <name>AudioCDWindow</name>
    <message>
        <source>CD ripping</source>
        <translation>CD 리핑</translation>
    </message>
    <message>
        <source>Track info</source>
        <translation>트랙 정보</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Change meta info</source>
        <translation>메타 정보 변경</translation>
    </message>
    <message>
        <source>Eject CD</source>
        <translation>CD 꺼내기</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>모두 선택 해제</translation>
    </message>
</context>
<context>
    <name>BrowserDialog</name>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
</context>
<context>
    <name>BrowserWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Select coverart</source>
        <translation>커버 아트 선택</translation>
    </message>
</context>
<context>
    <name>BrowserWindow</name>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>on</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Make a folder</source>
        <translation>폴더 만들기</translation>
    </message>
    <message>
        <source>Copy here</source>
        <translation>여기에 복사</translation>
    </message>
    <message>
        <source>Move here</source>
        <translation>여기로 이동</translation>
    </message>
    <message>
        <source>Add share</source>
        <translation>공유 추가</translation>
    </message>
    <message>
        <source>Play subdirectories</source>
        <translation>하위 폴더 재생</translation>
    </message>
    <message>
        <source>Play now</source>
        <translation>지금 재생</translation>
    </message>
    <message>
        <source>Play last</source>
        <translation>마지막에 재생</translation>
    </message>
    <message>
        <source>Play next</source>
        <translation>다음에 재생</translation>
    </message>
    <message>
        <source>Clear &amp;&amp; Play</source>
        <translation>비우고 &amp;&amp; 재생</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Replaygain</source>
        <translation>리플레이 게인</translation>
    </message>
    <message>
        <source>Clear replaygain</source>
        <translation>리플레이 게인 지우기</translation>
    </message>
    <message>
        <source>Convert audio format</source>
        <translation>오디오 형식 변환</translation>
    </message>
    <message>
        <source>Search coverart</source>
        <translation>커버 아트 검색</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Remove from Music DB</source>
        <translation>음악 DB에서 제거</translation>
    </message>
    <message>
        <source>Scan Music DB</source>
        <translation>음악 DB 스캔</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Edit tag</source>
        <translation>태그 편집</translation>
    </message>
    <message>
        <source>Modify share</source>
        <translation>공유 수정</translation>
    </message>
    <message>
        <source>Delete share</source>
        <translation>공유 삭제</translation>
    </message>
    <message>
        <source>Select target storage</source>
        <translation>대상 저장소 선택</translation>
    </message>
    <message>
        <source>Do you want to move the selected files to this folder?</source>
        <translation>선택한 파일을 이 폴더로 이동하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to copy the selected files to this folder?</source>
        <translation>선택한 파일을 이 폴더에 복사하시겠습니까?</translation>
    </message>
    <message>
        <source>Tag info</source>
        <translation>태그 정보</translation>
    </message>
</context>
<context>
    <name>CDRipInfo</name>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>album</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>album artist</source>
        <translation>앨범 아티스트</translation>
    </message>
    <message>
        <source>cd year</source>
        <translation>CD 연도</translation>
    </message>
    <message>
        <source>cd number</source>
        <translation>CD 번호</translation>
    </message>
    <message>
        <source>cd total</source>
        <translation>전체 CD 수</translation>
    </message>
    <message>
        <source>cover art</source>
        <translation>커버 아트</translation>
    </message>
</context>
<context>
    <name>CDRipInfoDialog</name>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>ChangeMetaInfoDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ConfirmCoverArtDialog</name>
    <message>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
</context>
<context>
    <name>CustomEQDialog</name>
    <message>
        <source>Custom EQ</source>
        <translation>사용자 EQ</translation>
    </message>
</context>
<context>
    <name>DABRadioWindow</name>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Clear and seek all</source>
        <translation>지우고 전체 채널 검색</translation>
    </message>
    <message>
        <source>Seek all</source>
        <translation>전체 채널 검색</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>DAB radio</source>
        <translation>DAB 라디오</translation>
    </message>
</context>
<context>
    <name>DeviceConnection</name>
    <message>
        <source>Select device</source>
        <translation>기기 선택</translation>
    </message>
    <message>
        <source>The information of %1 could not be read.</source>
        <translation>%1의 정보를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Update to the latest firmware (current version: %1)</source>
        <translation>최신 펌웨어로 업데이트하세요 (현재 버전: %1)</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>기기를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>전원 켜기</translation>
    </message>
</context>
<context>
    <name>EditTagDialog</name>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
</context>
<context>
    <name>FMRadioWindow</name>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Clear and seek all</source>
        <translation>지우고 전체 채널 검색</translation>
    </message>
    <message>
        <source>Seek all</source>
        <translation>전체 채널 검색</translation>
    </message>
    <message>
        <source>Add new station</source>
        <translation>새 방송국 추가</translation>
    </message>
    <message>
        <source>Reservation recording list</source>
        <translation>예약 녹음 목록</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Setup reservation recording</source>
        <translation>예약 녹음 설정</translation>
    </message>
    <message>
        <source>My radio</source>
        <translation>내 라디오</translation>
    </message>
    <message>
        <source>Please select only one item</source>
        <translation>항목을 하나만 선택하세요</translation>
    </message>
    <message>
        <source>FM radio</source>
        <translation>FM 라디오</translation>
    </message>
</context>
<context>
    <name>FormClassify</name>
    <message>
        <source>Genre</source>
        <translation>장르</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>아티스트</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>작곡가</translation>
    </message>
    <message>
        <source>Audio format</source>
        <translation>오디오 형식</translation>
    </message>
    <message>
        <source>Most played</source>
        <translation>많이 재생한 곡</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
</context>
<context>
    <name>FormCoverArt</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>FormDialog</name>
    <message>
        <source>Setup</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>FormDialog2</name>
    <message>
        <source>Setup</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>FormPlay</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Play all</source>
        <translation>모두 재생</translation>
    </message>
    <message>
        <source>Shuffle play</source>
        <translation>셔플 재생</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>즐겨찾기</translation>
    </message>
</context>
<context>
    <name>FormSort</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>정렬 순서</translation>
    </message>
    <message>
        <source>Item size</source>
        <translation>항목 크기</translation>
    </message>
</context>
<context>
    <name>FormTitle</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>IServiceWindow</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Internet service</source>
        <translation>인터넷 서비스</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Recommend</source>
        <translation>추천</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>장르</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>재생 목록</translation>
    </message>
    <message>
        <source>Play now</source>
        <translation>지금 재생</translation>
    </message>
    <message>
        <source>Play last</source>
        <translation>마지막에 재생</translation>
    </message>
    <message>
        <source>Play next</source>
        <translation>다음에 재생</translation>
    </message>
    <message>
        <source>Clear &amp;&amp; Play</source>
        <translation>비우고 &amp;&amp; 재생</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>재생 목록 추가</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Add to favorite</source>
        <translation>즐겨찾기에 추가</translation>
    </message>
    <message>
        <source>Delete to favorite</source>
        <translation>즐겨찾기에서 삭제</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>재생 목록 삭제</translation>
    </message>
    <message>
        <source>Setup reservation recording</source>
        <translation>예약 녹음 설정</translation>
    </message>
</context>
<context>
    <name>IconCoverArt</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>IconService</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>IconTracks</name>
    <message>
        <source>Not available</source>
        <translation>사용할 수 없음</translation>
    </message>
</context>
<context>
    <name>InfoBrowser</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>InfoHome</name>
    <message>
        <source>Album</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>Album Artist</source>
        <translation>앨범 아티스트</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>아티스트</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>장르</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
</context>
<context>
    <name>InfoService</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>InfoTracks</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>InputFavoriteDialog</name>
    <message>
        <source>Favorite</source>
        <translation>즐겨찾기</translation>
    </message>
</context>
<context>
    <name>InputNameDialog</name>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
</context>
<context>
    <name>InputTagDialog</name>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
</context>
<context>
    <name>LimitCountDialog</name>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>개수</translation>
    </message>
</context>
<context>
    <name>ListBrowser</name>
    <message>
        <source>Not Available</source>
        <translation>사용할 수 없음</translation>
    </message>
</context>
<context>
    <name>ListDevice</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>ListDeviceEditor</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ListSetup</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>ListTracks</name>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>아티스트</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>장르</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Velto Q ARC PC</source>
        <translation>Velto Q ARC PC</translation>
    </message>
    <message>
        <source>Now play</source>
        <translation>지금 재생 중</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>기기 선택</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>전원 켜기</translation>
    </message>
    <message>
        <source>Music DB</source>
        <translation>음악 DB</translation>
    </message>
    <message>
        <source>Audio CD</source>
        <translation>오디오 CD</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>사용 불가</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>재생 목록</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Internet service</source>
        <translation>인터넷 서비스</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>FM radio</source>
        <translation>FM 라디오</translation>
    </message>
    <message>
        <source>DAB radio</source>
        <translation>DAB 라디오</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>전원 끄기</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>앱 언어</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Please insert a CD</source>
        <translation>CD를 넣어 주세요</translation>
    </message>
    <message>
        <source>Change will take effect when you restart Velto Q Arc.</source>
        <translation>변경 사항은 Velto Q Arc를 다시 시작하면 적용됩니다.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>MaxVolumeDialog</name>
    <message>
        <source>Max Volume</source>
        <translation>최대 볼륨</translation>
    </message>
    <message>
        <source>Current Volume</source>
        <translation>현재 볼륨</translation>
    </message>
</context>
<context>
    <name>MusicDBWindow</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>상위 10</translation>
    </message>
    <message>
        <source>Top 25</source>
        <translation>상위 25</translation>
    </message>
    <message>
        <source>Top 50</source>
        <translation>상위 50</translation>
    </message>
    <message>
        <source>Top 100</source>
        <translation>상위 100</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>트랙</translation>
    </message>
    <message>
        <source>Music DB</source>
        <translation>음악 DB</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>작곡가</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>분위기</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>연도</translation>
    </message>
    <message>
        <source>Track info</source>
        <translation>트랙 정보</translation>
    </message>
    <message>
        <source>Play now</source>
        <translation>지금 재생</translation>
    </message>
    <message>
        <source>Play last</source>
        <translation>마지막에 재생</translation>
    </message>
    <message>
        <source>Play next</source>
        <translation>다음에 재생</translation>
    </message>
    <message>
        <source>Clear &amp;&amp; Play</source>
        <translation>비우고 &amp;&amp; 재생</translation>
    </message>
    <message>
        <source>Replaygain</source>
        <translation>리플레이 게인</translation>
    </message>
    <message>
        <source>Clear replaygain</source>
        <translation>리플레이 게인 지우기</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>재생 목록에 추가</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Tag edit</source>
        <translation>태그 수정</translation>
    </message>
    <message>
        <source>Search coverart</source>
        <translation>커버 아트 검색</translation>
    </message>
    <message>
        <source>Go to album</source>
        <translation>앨범으로 이동</translation>
    </message>
    <message>
        <source>Go to artist</source>
        <translation>아티스트로 이동</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Load count</source>
        <translation>불러올 개수</translation>
    </message>
    <message>
        <source>Show columns</source>
        <translation>열 표시</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>재생 목록</translation>
    </message>
    <message>
        <source>Sorted by imported date</source>
        <translation>가져온 날짜순 정렬</translation>
    </message>
    <message>
        <source>Sorted by alphabet</source>
        <translation>이름순 정렬</translation>
    </message>
    <message>
        <source>Sorted by favorite</source>
        <translation>즐겨찾기순 정렬</translation>
    </message>
    <message>
        <source>Sorted by rating</source>
        <translation>평점순 정렬</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>아티스트</translation>
    </message>
</context>
<context>
    <name>PlayWindow</name>
    <message>
        <source>Previous</source>
        <translation>이전 곡</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>재생 또는 일시 정지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음 곡</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>반복 모드</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹음</translation>
    </message>
</context>
<context>
    <name>PlaylistWindow</name>
    <message>
        <source>Auto Play</source>
        <translation>자동 재생</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>재생 목록</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>아티스트</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Clear &amp;&amp; Play</source>
        <translation>비우고 &amp;&amp; 재생</translation>
    </message>
    <message>
        <source>Play now</source>
        <translation>지금 재생</translation>
    </message>
    <message>
        <source>Play next</source>
        <translation>다음에 재생</translation>
    </message>
    <message>
        <source>Play last</source>
        <translation>마지막에 재생</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Make a new playlist</source>
        <translation>새 재생 목록 만들기</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>재생 목록에 추가</translation>
    </message>
    <message>
        <source>Delete track from playlist</source>
        <translation>재생 목록에서 트랙 삭제</translation>
    </message>
    <message>
        <source>Select only one item</source>
        <translation>항목을 하나만 선택하세요</translation>
    </message>
    <message>
        <source>Can&apos;t delete Auto Play</source>
        <translation>자동 재생은 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>No select</source>
        <translation>선택한 항목이 없습니다</translation>
    </message>
    <message>
        <source>Can&apos;t rename Auto Play</source>
        <translation>자동 재생은 이름을 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>Delete to favorite</source>
        <translation>즐겨찾기에서 삭제</translation>
    </message>
    <message>
        <source>Add to favorite</source>
        <translation>즐겨찾기에 추가</translation>
    </message>
    <message>
        <source>Go to album</source>
        <translation>앨범으로 이동</translation>
    </message>
    <message>
        <source>Go to artist</source>
        <translation>아티스트로 이동</translation>
    </message>
    <message>
        <source>Music DB</source>
        <translation>음악 DB</translation>
    </message>
</context>
<context>
    <name>PowerOffDialog</name>
    <message>
        <source>Power off</source>
        <translation>전원 끄기</translation>
    </message>
    <message>
        <source>Do you want to power off?</source>
        <translation>전원을 끄시겠습니까?</translation>
    </message>
    <message>
        <source>Wake on lan</source>
        <translation>Wake on LAN</translation>
    </message>
</context>
<context>
    <name>PowerOnVolumeDialog</name>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>Power On Volume</source>
        <translation>전원을 켤 때 볼륨</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>백그라운드</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ProgressFmDialog</name>
    <message>
        <source>Seeking...</source>
        <translation>검색 중...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>QUILLMER</source>
        <translation>QUILLMER</translation>
    </message>
    <message>
        <source>invalid data</source>
        <translation>잘못된 데이터</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>invalid command id</source>
        <translation>잘못된 명령 ID</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>Only the first %1 rows are shown.</source>
        <translation>처음 %1개 행만 표시됩니다.</translation>
    </message>
    <message>
        <source>Make a folder</source>
        <translation>폴더 만들기</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>재생 목록에 추가</translation>
    </message>
    <message>
        <source>CD ripping</source>
        <translation>CD 리핑</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Convert audio format</source>
        <translation>오디오 형식 변환</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete track from playlist</source>
        <translation>재생 목록에서 트랙 삭제</translation>
    </message>
    <message>
        <source>Edit tag</source>
        <translation>태그 편집</translation>
    </message>
    <message>
        <source>Eject CD</source>
        <translation>CD 꺼내기</translation>
    </message>
    <message>
        <source>Export track</source>
        <translation>트랙 내보내기</translation>
    </message>
    <message>
        <source>Replaygain</source>
        <translation>리플레이 게인</translation>
    </message>
    <message>
        <source>Clear replaygain</source>
        <translation>리플레이 게인 지우기</translation>
    </message>
    <message>
        <source>Tag edit</source>
        <translation>태그 수정</translation>
    </message>
    <message>
        <source>Load count</source>
        <translation>불러올 개수</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Play subdirectories</source>
        <translation>하위 폴더 재생</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>Play now</source>
        <translation>지금 재생</translation>
    </message>
    <message>
        <source>Play last</source>
        <translation>마지막에 재생</translation>
    </message>
    <message>
        <source>Play next</source>
        <translation>다음에 재생</translation>
    </message>
    <message>
        <source>Clear &amp;&amp; Play</source>
        <translation>비우고 &amp;&amp; 재생</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Reservation recording list</source>
        <translation>예약 녹음 목록</translation>
    </message>
    <message>
        <source>Clear and seek all</source>
        <translation>지우고 전체 채널 검색</translation>
    </message>
    <message>
        <source>Seek all</source>
        <translation>전체 채널 검색</translation>
    </message>
    <message>
        <source>Search coverart</source>
        <translation>커버 아트 검색</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Music DB</source>
        <translation>음악 DB</translation>
    </message>
    <message>
        <source>Audio CD</source>
        <translation>오디오 CD</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>재생 목록</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Internet service</source>
        <translation>인터넷 서비스</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>FM radio</source>
        <translation>FM 라디오</translation>
    </message>
    <message>
        <source>DAB radio</source>
        <translation>DAB 라디오</translation>
    </message>
    <message>
        <source>Group play</source>
        <translation>그룹 재생</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>기기 선택</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>전원 켜기</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>전원 끄기</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>앱 언어</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>CD Ripping</source>
        <translation>CD 리핑</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Network Service</source>
        <translation>네트워크 서비스</translation>
    </message>
    <message>
        <source>Internet Service</source>
        <translation>인터넷 서비스</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>펌웨어</translation>
    </message>
    <message>
        <source>License</source>
        <translation>라이선스</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>저장소</translation>
    </message>
    <message>
        <source>Music DB Scan Status</source>
        <translation>음악 DB 스캔 상태</translation>
    </message>
    <message>
        <source>Rescan Resource</source>
        <translation>리소스 다시 스캔</translation>
    </message>
    <message>
        <source>Music DB Initialization</source>
        <translation>음악 DB 초기화</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>비트 전송률</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Audio Rip Format</source>
        <translation>리핑 오디오 형식</translation>
    </message>
    <message>
        <source>Auto Rip</source>
        <translation>자동 리핑</translation>
    </message>
    <message>
        <source>Max Volume</source>
        <translation>최대 볼륨</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>이퀄라이저</translation>
    </message>
    <message>
        <source>USB/HDMI Audio Out</source>
        <translation>USB/HDMI 오디오 출력</translation>
    </message>
    <message>
        <source>DSD Signal Type</source>
        <translation>DSD 신호 유형</translation>
    </message>
    <message>
        <source>Analog In Volume</source>
        <translation>아날로그 입력 볼륨</translation>
    </message>
    <message>
        <source>Analog Out Volume</source>
        <translation>아날로그 출력 볼륨</translation>
    </message>
    <message>
        <source>Analog Out</source>
        <translation>아날로그 출력</translation>
    </message>
    <message>
        <source>Recording Sample Rate</source>
        <translation>녹음 샘플 레이트</translation>
    </message>
    <message>
        <source>Digital Out Volume</source>
        <translation>디지털 출력 볼륨</translation>
    </message>
    <message>
        <source>Digital Out</source>
        <translation>디지털 출력</translation>
    </message>
    <message>
        <source>AES/EBU</source>
        <translation>AES/EBU</translation>
    </message>
    <message>
        <source>SPDIF</source>
        <translation>S/PDIF</translation>
    </message>
    <message>
        <source>Speaker Out</source>
        <translation>스피커 출력</translation>
    </message>
    <message>
        <source>Gapless Play</source>
        <translation>갭리스 재생</translation>
    </message>
    <message>
        <source>Limit Sample Rate in Audio Convert</source>
        <translation>오디오 변환 시 샘플 레이트 제한</translation>
    </message>
    <message>
        <source>Power On Volume</source>
        <translation>전원을 켤 때 볼륨</translation>
    </message>
    <message>
        <source>Wired Setup</source>
        <translation>유선 설정</translation>
    </message>
    <message>
        <source>Wireless Setup</source>
        <translation>무선 설정</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>네트워크 정보</translation>
    </message>
    <message>
        <source>Wireless Info</source>
        <translation>무선 정보</translation>
    </message>
    <message>
        <source>Wake On LAN</source>
        <translation>Wake on LAN</translation>
    </message>
    <message>
        <source>Samba Server</source>
        <translation>Samba 서버</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>호스트 이름</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>작업 그룹</translation>
    </message>
    <message>
        <source>UPnP Server</source>
        <translation>UPnP 서버</translation>
    </message>
    <message>
        <source>Ftp Server</source>
        <translation>FTP 서버</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Shareplay(Airplay)</source>
        <translation>Shareplay (AirPlay)</translation>
    </message>
    <message>
        <source>Qobuz Service</source>
        <translation>Qobuz 서비스</translation>
    </message>
    <message>
        <source>TIDAL Service</source>
        <translation>TIDAL 서비스</translation>
    </message>
    <message>
        <source>Deezer Service</source>
        <translation>Deezer 서비스</translation>
    </message>
    <message>
        <source>Napster Service</source>
        <translation>Napster 서비스</translation>
    </message>
    <message>
        <source>HighResAudio Service</source>
        <translation>HighResAudio 서비스</translation>
    </message>
    <message>
        <source>Amazon Music</source>
        <translation>Amazon Music</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Audio Format</source>
        <translation>오디오 형식</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>스트리밍 품질</translation>
    </message>
    <message>
        <source>OSD Language</source>
        <translation>OSD 언어</translation>
    </message>
    <message>
        <source>FM broadcast band</source>
        <translation>FM 방송 대역</translation>
    </message>
    <message>
        <source>Use RDS When Seek All</source>
        <translation>전체 검색 시 RDS 사용</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>자동 재생</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>이어서 재생</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>HDD Sleep</source>
        <translation>HDD 절전</translation>
    </message>
    <message>
        <source>Format Storage</source>
        <translation>저장소 포맷</translation>
    </message>
    <message>
        <source>File System Fix</source>
        <translation>파일 시스템 복구</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>Auto Shutdown</source>
        <translation>자동 종료</translation>
    </message>
    <message>
        <source>ERP Regulation</source>
        <translation>ErP 규정</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>시간 형식</translation>
    </message>
    <message>
        <source>Time Set (Internet)</source>
        <translation>시간 설정 (인터넷)</translation>
    </message>
    <message>
        <source>Time Set (Manually)</source>
        <translation>시간 설정 (수동)</translation>
    </message>
    <message>
        <source>Update manually</source>
        <translation>수동 업데이트</translation>
    </message>
    <message>
        <source>Update automatically</source>
        <translation>자동 업데이트</translation>
    </message>
    <message>
        <source>Check now for new firmware</source>
        <translation>지금 새 펌웨어 확인</translation>
    </message>
    <message>
        <source>Gracenote(Cd)</source>
        <translation>Gracenote (CD)</translation>
    </message>
    <message>
        <source>Gracenote(Cover)</source>
        <translation>Gracenote (커버)</translation>
    </message>
    <message>
        <source>Gracenote(Finger)</source>
        <translation>Gracenote (핑거프린트)</translation>
    </message>
    <message>
        <source>Gracenote(Pls)</source>
        <translation>Gracenote (재생 목록)</translation>
    </message>
    <message>
        <source>The device&apos;s answer is too large</source>
        <translation>기기의 응답이 너무 큽니다</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>QueueArtist</name>
    <message>
        <source>coming soon~ artist!</source>
        <translation>아티스트 정보는 곧 제공됩니다!</translation>
    </message>
</context>
<context>
    <name>QueueLyrics</name>
    <message>
        <source>coming soon~ lyrics!</source>
        <translation>가사는 곧 제공됩니다!</translation>
    </message>
</context>
<context>
    <name>QueuePlaceholder</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>QueueTrack</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Setup reservation recording</source>
        <translation>예약 녹음 설정</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>재생 목록에 추가</translation>
    </message>
    <message>
        <source>Remove favorite</source>
        <translation>즐겨찾기 해제</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Go to album</source>
        <translation>앨범으로 이동</translation>
    </message>
    <message>
        <source>Go to artist</source>
        <translation>아티스트로 이동</translation>
    </message>
    <message>
        <source>Delete from play queue</source>
        <translation>재생 대기열에서 삭제</translation>
    </message>
</context>
<context>
    <name>QueuelistWindow</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Play Queue</source>
        <translation>재생 대기열</translation>
    </message>
    <message>
        <source>Make a new playlist</source>
        <translation>새 재생 목록 만들기</translation>
    </message>
    <message>
        <source>New playlist is made</source>
        <translation>새 재생 목록을 만들었습니다</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>재생 목록</translation>
    </message>
    <message>
        <source>Music DB</source>
        <translation>음악 DB</translation>
    </message>
</context>
<context>
    <name>ResizeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
</context>
<context>
    <name>SearchCategory</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>SearchCoverArtDialog</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Coverart source</source>
        <translation>커버 아트 출처</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Bing</source>
        <translation>Bing</translation>
    </message>
    <message>
        <source>Amazon</source>
        <translation>Amazon</translation>
    </message>
    <message>
        <source>Gracenote</source>
        <translation>Gracenote</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>검색어</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>아티스트</translation>
    </message>
    <message>
        <source>Please enter a search term of at least 2 characters</source>
        <translation>검색어를 2자 이상 입력하세요</translation>
    </message>
</context>
<context>
    <name>SearchCoverArtResultDialog</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Please enter a search term of at least 2 characters</source>
        <translation>검색어를 2자 이상 입력하세요</translation>
    </message>
</context>
<context>
    <name>SearchHistoryDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
</context>
<context>
    <name>SearchTrack</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>사용할 수 없음</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>Search results for &quot;%1&quot;</source>
        <translation>&quot;%1&quot; 검색 결과</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>트랙</translation>
    </message>
    <message>
        <source>Go to album</source>
        <translation>앨범으로 이동</translation>
    </message>
    <message>
        <source>Music DB</source>
        <translation>음악 DB</translation>
    </message>
</context>
<context>
    <name>SelectFormatDialog</name>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Format Type</source>
        <translation>형식 유형</translation>
    </message>
    <message>
        <source>CAF (Core Audio Format)</source>
        <translation>CAF (Core Audio Format)</translation>
    </message>
    <message>
        <source>WAV (Waveform Audio)</source>
        <translation>WAV (Waveform Audio)</translation>
    </message>
    <message>
        <source>AIFF (Audio Interchange File Format)</source>
        <translation>AIFF (Audio Interchange File Format)</translation>
    </message>
    <message>
        <source>FLAC (Free Lossless Audio Codec)</source>
        <translation>FLAC (Free Lossless Audio Codec)</translation>
    </message>
    <message>
        <source>M4A (Apple Lossless Audio Codec)</source>
        <translation>M4A (Apple Lossless Audio Codec)</translation>
    </message>
    <message>
        <source>MP3 (MPEG Audio Layer III)</source>
        <translation>MP3 (MPEG Audio Layer III)</translation>
    </message>
    <message>
        <source>OGG (Vorbis Audio Format)</source>
        <translation>OGG (Vorbis Audio Format)</translation>
    </message>
    <message>
        <source>WMA (Windows Media Audio)</source>
        <translation>WMA (Windows Media Audio)</translation>
    </message>
</context>
<context>
    <name>SelectNetworkInterfaceDialog</name>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
</context>
<context>
    <name>SetCategoryColumnDialog</name>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>평점</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>아티스트</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>장르</translation>
    </message>
    <message>
        <source>Album artist</source>
        <translation>앨범 아티스트</translation>
    </message>
    <message>
        <source>Track count</source>
        <translation>트랙 수</translation>
    </message>
    <message>
        <source>Album gain</source>
        <translation>앨범 게인</translation>
    </message>
</context>
<context>
    <name>SetTrackColumnDialog</name>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>아티스트</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>장르</translation>
    </message>
    <message>
        <source>Album artist</source>
        <translation>앨범 아티스트</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>작곡가</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>연도</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>분위기</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>템포</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Samplerate</source>
        <translation>샘플 레이트</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>비트 전송률</translation>
    </message>
    <message>
        <source>ReplayGain</source>
        <translation>리플레이 게인</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>평점</translation>
    </message>
</context>
<context>
    <name>SetupLoginDialog</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>SetupReservationRecordingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Select Date</source>
        <translation>날짜 선택</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>연도</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Select Time</source>
        <translation>시간 선택</translation>
    </message>
    <message>
        <source>AM/PM</source>
        <translation>오전/오후</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>시</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>녹음 시간</translation>
    </message>
</context>
<context>
    <name>SetupWindow</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
</context>
<context>
    <name>TableTracks</name>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>평점</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>아티스트</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>장르</translation>
    </message>
    <message>
        <source>Album Artist</source>
        <translation>앨범 아티스트</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>작곡가</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>연도</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>분위기</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>템포</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>SampleRate</source>
        <translation>샘플 레이트</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>비트 전송률</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>트랙</translation>
    </message>
    <message>
        <source>Album Gain</source>
        <translation>앨범 게인</translation>
    </message>
    <message>
        <source>Replaygain</source>
        <translation>리플레이 게인</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>사용할 수 없음</translation>
    </message>
</context>
<context>
    <name>TimeManualDialog</name>
    <message>
        <source>Year</source>
        <translation>연도</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>일</translation>
    </message>
    <message>
        <source>AM/PM</source>
        <translation>오전/오후</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>시</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Time Set (Manually)</source>
        <translation>시간 설정 (수동)</translation>
    </message>
</context>
<context>
    <name>TopWindow</name>
    <message>
        <source>Velto Q ARC</source>
        <translation>Velto Q ARC</translation>
    </message>
    <message>
        <source>Please enter a search term of at least 2 characters</source>
        <translation>검색어를 2자 이상 입력하세요</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>TrackInfo</name>
    <message>
        <source>title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>album</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>album artist</source>
        <translation>앨범 아티스트</translation>
    </message>
    <message>
        <source>artist</source>
        <translation>아티스트</translation>
    </message>
    <message>
        <source>composer</source>
        <translation>작곡가</translation>
    </message>
    <message>
        <source>genre</source>
        <translation>장르</translation>
    </message>
    <message>
        <source>mood</source>
        <translation>분위기</translation>
    </message>
    <message>
        <source>tempo</source>
        <translation>템포</translation>
    </message>
    <message>
        <source>year</source>
        <translation>연도</translation>
    </message>
    <message>
        <source>track</source>
        <translation>트랙</translation>
    </message>
    <message>
        <source>path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>bitrate</source>
        <translation>비트 전송률</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>재생 시간</translation>
    </message>
    <message>
        <source>sample rate</source>
        <translation>샘플 레이트</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>cd year</source>
        <translation>CD 연도</translation>
    </message>
    <message>
        <source>cd number</source>
        <translation>CD 번호</translation>
    </message>
    <message>
        <source>cd total</source>
        <translation>전체 CD 수</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>TrackInfoDialog</name>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Current version  : </source>
        <translation>현재 버전  : </translation>
    </message>
    <message>
        <source>The version to update :</source>
        <translation>업데이트할 버전 :</translation>
    </message>
    <message>
        <source>File name to update : </source>
        <translation>업데이트 파일 이름 : </translation>
    </message>
    <message>
        <source>File size to update :</source>
        <translation>업데이트 파일 크기 :</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>&lt; Error Message &gt;</source>
        <translation>&lt; 오류 메시지 &gt;</translation>
    </message>
    <message>
        <source>Please wait while the new version runs.</source>
        <translation>새 버전이 실행될 때까지 기다려 주세요.</translation>
    </message>
</context>
<context>
    <name>VolumeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
</context>
<context>
    <name>WebLogin</name>
    <message>
        <source>The web login is not installed</source>
        <translation>웹 로그인이 설치되어 있지 않습니다</translation>
    </message>
</context>
<context>
    <name>WiredLanSetupDialog</name>
    <message>
        <source>Wired Setup</source>
        <translation>유선 설정</translation>
    </message>
</context>
</TS>
