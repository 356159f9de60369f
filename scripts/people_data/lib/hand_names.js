'use strict';
// Name lists of our own: common men's given names and family names, written in their usual
// Latin spellings, for the name sets whose names no package carries in a usable form.

const w = (text) => text.trim().split(/\s*;\s*/);

module.exports = {
  japanese: {
    first: w(`Hiroshi; Takashi; Kenji; Yuki; Daisuke; Shota; Haruto; Ren; Sota; Yuto; Kaito; Riku;
      Takumi; Kazuki; Ryota; Naoki; Tsubasa; Shun; Kenta; Yusuke; Kosuke; Masaru; Makoto; Satoshi;
      Akira; Tetsuya; Hideki; Kazuya; Shinji; Koji; Tomohiro; Masahiro; Tatsuya; Yuichi; Ryo; Hayato;
      Sho; Taiga; Kota; Yamato; Shinya; Junichi; Noboru; Isamu; Osamu; Minoru; Susumu; Toshiya`),
    last: w(`Sato; Suzuki; Takahashi; Tanaka; Watanabe; Ito; Yamamoto; Nakamura; Kobayashi; Kato;
      Yoshida; Yamada; Sasaki; Yamaguchi; Matsumoto; Inoue; Kimura; Hayashi; Shimizu; Yamazaki; Mori;
      Abe; Ikeda; Hashimoto; Yamashita; Ishikawa; Nakajima; Maeda; Fujita; Ogawa; Goto; Okada;
      Hasegawa; Murakami; Kondo; Ishii; Saito; Sakamoto; Endo; Aoki; Fujii; Nishimura; Fukuda; Ota;
      Miura; Okamoto; Matsuda; Nakagawa; Nakano; Harada; Ono; Tamura; Takeuchi; Kaneko; Wada;
      Nakayama; Ishida; Ueda; Morita; Hara; Shibata; Sakai; Kudo; Yokoyama; Miyazaki`),
  },
  korean: {
    first: w(`Min-jun; Seo-jun; Ji-hoon; Hyun-woo; Jun-ho; Dong-hyun; Sung-min; Jae-won; Tae-yang;
      Young-ho; Sang-woo; Jin-woo; Kyung-soo; Seung-hoon; Jung-ho; Hyun-jin; Woo-jin; Do-hyun; Min-ho;
      Jae-hyun; Ji-sung; Sung-ho; Joon-young; Tae-hoon; Jong-min; Sang-hyun; Kwang-soo; Ye-jun;
      Ha-jun; Eun-woo; Si-woo; Ji-ho; Gun-woo; Seung-min; Hyun-soo; Jae-min; In-soo; Chul-soo;
      Young-jae; Dong-wook; Myung-soo; Sung-jin; Ki-tae; Jin-young; Tae-min`),
    last: w(`Kim; Lee; Park; Choi; Jung; Kang; Cho; Yoon; Jang; Lim; Han; Oh; Seo; Shin; Kwon; Hwang;
      Ahn; Song; Yoo; Hong; Jeon; Ko; Moon; Yang; Son; Bae; Baek; Heo; Nam; Noh; Ha; Kwak; Sung; Cha;
      Joo; Woo; Min; Ryu; Na; Jin; Ji; Eom; Chae; Won; Chun; Bang; Kong; Hyun; Ham; Byun; Yeom; Yeo;
      Choo; Do; So; Seok; Sun; Seol; Ma; Gil; Pyo; Myung; Ki; Ban; Wang; Ok; Yook; Maeng`),
  },
  scottish: {
    first: w(`Alastair; Angus; Callum; Craig; Duncan; Ewan; Fraser; Gregor; Hamish; Iain; Jamie; Keith;
      Lachlan; Malcolm; Murray; Neil; Niall; Ross; Rory; Ruaridh; Stuart; Douglas; Gordon; Graeme;
      Kenneth; Lewis; Finlay; Calum; Euan; Archie; Fergus; Alasdair; Struan; Innes; Blair; Campbell;
      Kyle; Scott; Logan; Cameron; Dougal; Donald; Hector`),
    last: w(`MacDonald; Campbell; Stewart; Robertson; Thomson; Anderson; Scott; Murray; MacLeod; Reid;
      Ross; Paterson; Fraser; Mackenzie; Graham; Hamilton; Johnston; Kerr; Mitchell; Morrison;
      Cameron; Henderson; Grant; Sinclair; Ferguson; Buchanan; Gordon; Munro; Drummond; Macintyre;
      MacGregor; Douglas; Crawford; Burns; Lindsay; Kennedy; Cunningham; Mackay; Maclean; Macpherson;
      Wallace; Baird; Boyd; Cochrane; Dunlop; Forbes; Galbraith; Innes; Kincaid; Lamont; Logan;
      Menzies; Ogilvie; Rankin; Sutherland; Urquhart; Chisholm; Barclay; Erskine; Gillies; Haig; Muir`),
  },
  irish: {
    first: w(`Sean; Liam; Ciaran; Cian; Conor; Darragh; Declan; Diarmuid; Donal; Eoin; Fionn; Kieran;
      Niall; Oisin; Padraig; Ronan; Ruairi; Seamus; Tadhg; Cathal; Colm; Cormac; Dermot; Eamon; Enda;
      Fergal; Finbar; Lorcan; Odhran; Shane; Brendan; Aidan; Killian; Rory; Cillian; Barry; Gearoid;
      Malachy; Fintan; Colin; Dara; Senan`),
    last: w(`Murphy; Kelly; O'Sullivan; Walsh; O'Brien; Byrne; Ryan; O'Connor; O'Neill; O'Reilly; Doyle;
      McCarthy; Gallagher; O'Doherty; Kennedy; Lynch; Murray; Quinn; Moore; McLoughlin; O'Carroll;
      Connolly; Daly; O'Connell; Dunne; Brennan; Burke; Collins; Clarke; Hughes; O'Farrell;
      Fitzgerald; Martin; Maguire; Nolan; Flynn; Callaghan; O'Donnell; Duffy; Mahony; Boyle; Healy;
      O'Shea; Sweeney; Hayes; Kavanagh; Power; McGrath; Moran; Brady; Casey; Foley; Fitzpatrick;
      O'Leary; McDonnell; MacMahon; Donnelly; Regan; Donovan; Keane; Cullen; Hogan; Costello; Egan;
      Tierney; Lennon`),
  },
  arabic: {
    first: w(`Mohammed; Ahmed; Ali; Omar; Khalid; Youssef; Hassan; Hussein; Ibrahim; Mahmoud; Mustafa;
      Karim; Tariq; Samir; Nabil; Walid; Faisal; Said; Rashid; Hamza; Bilal; Amir; Jamal; Adel; Fadi;
      Ziad; Rami; Sami; Nasser; Majid; Salim; Hisham; Imad; Khalil; Marwan; Nader; Sharif; Yasser;
      Zaid; Anas; Basel; Fouad; Ghassan; Hadi; Jalal`),
    last: w(`Al-Masri; Haddad; Khoury; Nassar; Saleh; Hamdan; Mansour; Aziz; Rahman; Qasim; Abdullah;
      Al-Amin; Al-Hashimi; Al-Khatib; Al-Najjar; Al-Rashid; Al-Sayed; Al-Tamimi; Al-Zahrani; Awad;
      Bakr; Darwish; El-Sayed; Farouk; Ghanem; Habib; Hamad; Ibrahim; Issa; Jaber; Karam; Khalaf;
      Mahfouz; Mousa; Nasr; Obeid; Othman; Rizk; Saad; Sabbagh; Sadek; Salameh; Shaheen; Suleiman;
      Taha; Wahba; Yassin; Zayed; Zaki; Barakat; Boutros; Farah; Haidar; Hijazi; Jaafar; Kanaan;
      Mourad; Nasrallah; Sharaf; Tawfik; Younis`),
  },
  albanian: {
    first: w(`Arben; Besnik; Blerim; Dritan; Edmond; Ermal; Fatmir; Gent; Ilir; Kastriot; Lorik; Luan;
      Mentor; Petrit; Shkelzen; Valon; Agron; Altin; Ardit; Armend; Bekim; Blendi; Burim; Driton;
      Endrit; Erion; Fisnik; Flamur; Genc; Granit; Hekuran; Jeton; Klodian; Leotrim; Mergim; Nderim;
      Olsi; Rinor; Sokol; Visar; Ylli; Zef`),
    last: w(`Hoxha; Shehu; Krasniqi; Berisha; Gashi; Morina; Kelmendi; Shala; Bytyqi; Hasani; Rama;
      Leka; Dervishi; Kola; Prifti; Marku; Gjoka; Lleshi; Dushku; Hysa; Basha; Gjoni; Duka; Rexhepi;
      Ahmeti; Aliu; Bajrami; Beqiri; Dema; Ferati; Halili; Hyseni; Ismaili; Jashari; Kastrati; Kurti;
      Limani; Mehmeti; Mustafa; Osmani; Salihu; Sejdiu; Shabani; Tahiri; Veseli; Xhaferi; Zeqiri;
      Cela; Deda; Frasheri; Gega; Haxhiu; Kuqi; Lika; Nika; Paja; Sula; Topalli; Vata; Bregu; Daci`),
  },
  polynesian: {
    first: w(`Sione; Tevita; Viliami; Semisi; Siosaia; Tomasi; Lopeti; Mosese; Tavita; Ioane; Iosefa;
      Malakai; Saia; Samuelu; Falani; Pita; Aperahama; Hemi; Tane; Wiremu; Rawiri; Mikaere; Tama;
      Nikau; Kahu; Koa; Kekoa; Makoa; Keoni; Kainoa; Kalani; Nalu; Teiva; Manase; Maka; Lui; Fetu;
      Tui; Sefa; Aleki; Filipo; Tasi; Alapati`),
    last: w(`Faleolo; Fonoti; Leota; Mauga; Sapolu; Tuiasosopo; Aumua; Fuimaono; Pulu; Tupou; Taufa;
      Vainikolo; Fifita; Havili; Kata; Latu; Mahe; Moala; Naufahu; Piutau; Taione; Tonga; Vaipulu;
      Fonua; Kupu; Lolo; Ngata; Parata; Tamihana; Te Rangi; Waaka; Wihongi; Horomona; Rangihuna;
      Paewai; Whaanga; Kahale; Kealoha; Kahananui; Kanoho; Kekumu; Akana; Nakoa; Kamakana; Palakiko;
      Kaleo; Tehei; Tetuanui; Temauri; Teriitahi; Tauraa; Afamasaga; Faamausili; Leiataua; Masoe;
      Seiuli; Soliai; Toleafoa; Ulufale; Tuilagi; Salave; Pouono`),
  },
  filipino: {
    first: w(`Jose; Juan; Mark; Jerome; Rodel; Jomar; Arnel; Romeo; Rolando; Ramon; Eduardo; Ernesto;
      Danilo; Rogelio; Reynaldo; Jun; Joel; Jayson; Jerwin; Ronaldo; Marvin; Alvin; Noel; Edwin;
      Rommel; Jericho; Carlo; Paolo; Miguel; Angelo; Christian; Kevin; Joshua; Renato; Arvin; Ariel;
      Nestor; Efren; Ferdinand; Gilbert; Wilfredo; Benjie; Dennis`),
    last: w(`Santos; Reyes; Cruz; Bautista; Ocampo; Garcia; Mendoza; Torres; Tomas; Andrada; Castillo;
      Flores; Villanueva; Ramos; Castro; Rivera; Aquino; Navarro; Salazar; Mercado; Dela Cruz;
      Del Rosario; Manalo; Macaraeg; Dizon; Pascual; Soriano; Tolentino; Lacson; Gonzales; Fernandez;
      Lopez; Aguilar; Domingo; Francisco; Gutierrez; Hernandez; Javier; Lim; Tan; Manalastas; Marquez;
      Medina; Morales; Padilla; Panganiban; Perez; Quiambao; Sarmiento; Silva; Sison; Valdez; Velasco;
      Yap; Zamora; Agustin; Buenaventura; Cabrera; Dimaculangan; Evangelista; Galang; Ilagan; Lagman;
      Mangahas; Nepomuceno; Pangilinan; Samonte; Tiongson`),
  },
  pakistani: {
    first: w(`Muhammad; Ahmed; Ali; Imran; Bilal; Usman; Hamza; Faisal; Asif; Kamran; Shahid; Tariq;
      Zubair; Adnan; Junaid; Waqas; Fahad; Salman; Umar; Hassan; Hussain; Zeeshan; Naveed; Irfan;
      Sohail; Rizwan; Aamir; Danish; Farhan; Haris; Jawad; Kashif; Mohsin; Nadeem; Qasim; Rashid;
      Saad; Shoaib; Waseem; Yasir; Zafar; Arslan; Ehsan`),
    last: w(`Khan; Ahmed; Ali; Hussain; Shah; Malik; Iqbal; Qureshi; Butt; Chaudhry; Raza; Siddiqui;
      Akhtar; Mirza; Sheikh; Javed; Aslam; Anwar; Rashid; Baig; Abbasi; Awan; Bhatti; Cheema; Gill;
      Gondal; Janjua; Kiani; Niazi; Rana; Sandhu; Sethi; Warraich; Yousaf; Zaidi; Rizvi; Naqvi; Jafri;
      Kazmi; Bukhari; Afridi; Durrani; Khattak; Yousafzai; Marwat; Tareen; Mengal; Bugti; Jamali;
      Memon; Soomro; Shaikh; Khoso; Talpur; Junejo; Abro; Chandio; Mahar; Laghari; Mazari`),
  },
  // Additions to package lists that are too short on their own.
  greek_first: w(`Giorgos; Nikos; Kostas; Dimitris; Yannis; Christos; Panagiotis; Vasilis; Thanasis;
    Stavros; Manolis; Michalis; Spyros; Stelios; Apostolos; Evangelos; Lefteris; Angelos; Petros;
    Alexandros`),
  finnish_last: w(`Virtanen; Korhonen; Nieminen; Mäkinen; Hämäläinen; Koskinen; Heikkinen; Järvinen;
    Lehtonen; Lehtinen; Saarinen; Salminen; Heinonen; Niemi; Heikkilä; Kinnunen; Salonen; Turunen;
    Salo; Laine; Tuominen; Rantanen; Karjalainen; Jokinen; Mattila; Savolainen; Lahtinen; Ahonen;
    Hiltunen; Hakala; Laaksonen; Manninen; Miettinen; Kettunen; Leinonen; Laitinen; Koivisto;
    Huttunen; Aaltonen; Peltonen; Kallio; Rinne; Pesonen; Harju; Hirvonen; Vainio; Seppälä; Nurmi;
    Aalto; Lappalainen; Anttila; Kärkkäinen; Väisänen; Koponen; Räsänen; Eskola; Kivelä; Tikkanen;
    Ojala; Leppänen; Toivonen; Mustonen; Partanen`),
  armenian_last: w(`Petrosyan; Hakobyan; Harutyunyan; Sargsyan; Grigoryan; Khachatryan; Hovhannisyan;
    Karapetyan; Vardanyan; Gevorgyan; Mkrtchyan; Avetisyan; Ghazaryan; Poghosyan; Manukyan;
    Martirosyan; Simonyan; Hambardzumyan; Mnatsakanyan; Davtyan; Asatryan; Aslanyan; Babayan;
    Baghdasaryan; Danielyan; Galstyan; Gasparyan; Hayrapetyan; Kirakosyan; Margaryan; Melkonyan;
    Mikayelyan; Minasyan; Movsisyan; Nazaryan; Nersisyan; Ohanyan; Safaryan; Sahakyan; Stepanyan;
    Tadevosyan; Torosyan; Yeghiazaryan; Zakaryan; Abrahamyan; Adamyan; Arakelyan; Avagyan`),
  azerbaijani_first: w(`Elchin; Rashad; Anar; Tural; Orkhan; Elvin; Farid; Kamran; Ramil; Vugar; Emin;
    Nijat; Ilgar; Samir`),
  azerbaijani_last: w(`Aliyev; Mammadov; Hasanov; Huseynov; Guliyev; Ismayilov; Abbasov; Babayev;
    Jafarov; Karimov; Rahimov; Nabiyev; Safarov; Valiyev; Zeynalov; Rzayev; Mustafayev; Ibrahimov;
    Ahmadov; Najafov; Gasimov; Askerov; Bagirov; Orujov; Suleymanov; Shukurov; Sadigov; Yusifov;
    Farzaliyev; Hajiyev; Nasirov; Novruzov; Pashayev; Gurbanov; Akhundov; Allahverdiyev; Aslanov;
    Azizov; Bayramov; Damirov; Eyvazov; Fataliyev; Garayev; Heydarov; Isayev; Javadov; Kazimov;
    Maharramov; Mirzayev; Nuriyev; Salimov; Taghiyev; Umudov; Zakirov; Alakbarov; Abdullayev; Amirov`),
  vietnamese_last: w(`Nguyen; Tran; Le; Pham; Hoang; Huynh; Phan; Vu; Vo; Dang; Bui; Do; Ho; Ngo; Duong;
    Ly; Dinh; Lam; Mai; Trinh; Truong; Cao; Chau; Chu; Dao; Doan; Giang; Ha; Kieu; La; Luong; Luu;
    Mac; Nghiem; Ong; Quach; Ta; Thach; Thai; Tieu; To; Ton; Trieu; Tu; Vuong; Diep; Khuc; Lai;
    Lieu; Nong; Phung; Quan; Tang; Au; Bach; Banh; Cam; Chung; Dam; Han; Hua; Khong; Lo; Lu; Mach;
    Ninh; Thieu; Tong; Uong; Van; Vi`),
  // Given names that begin the usual compound Hispanic given names ("Juan Carlos").
  hispanic_compound_heads: w('José; Juan; Luis; Carlos; Miguel; Jesús'),
};
