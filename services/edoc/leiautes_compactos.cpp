#include "services/edoc/leiautes_compactos.h"

#include <map>
#include <sstream>

#include <pugixml.hpp>

#include "services/edoc/documento_xml.h"

namespace korva::services {

namespace {

// The CT-e 4.00: the groups and elements of its layout in their order, with the TX2 field of each
// leaf (the number after the "_" of the field's name) and the patterns of the values the checks
// here rely on.
const char* const kCTe = R"(CTe
 infCte
  @versao 2 4\.00
  @Id 3 CTe[0-9]{44}
  ide
   cUF 5 [0-9]{2}
   cCT 6 [0-9]{8}
   CFOP 7 [0-9]{4}
   natOp 8
   mod 10 57
   serie 11
   nCT 12
   dhEmi 13 [0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}[-+][0-9]{2}:[0-9]{2}
   tpImp 14
   tpEmis 15
   cDV 16 [0-9]
   tpAmb 17 [12]
   tpCTe 18
   procEmi 19
   verProc 20
   cMunEnv 672 [0-9]{7}
   xMunEnv 673
   UFEnv 674
   modal 25
   tpServ 26
   cMunIni 27 [0-9]{7}
   xMunIni 28
   UFIni 29
   cMunFim 30 [0-9]{7}
   xMunFim 31
   UFFim 32
   retira 33
   indIEToma 1406
   (one)
    toma3
     toma 36
    toma4
     toma 38
     (one)
      CNPJ 39 [0-9]{14}
      CPF 40 [0-9]{11}
     IE? 41
     xNome 42
     xFant? 43
     fone? 44
     enderToma
      xLgr 46
      nro 47
      xCpl? 48
      xBairro 49
      cMun 50 [0-9]{7}
      xMun 51
      CEP? 52
      UF 53
      cPais? 54
      xPais? 55
     email? 601
   (all)?
    dhCont 602
    xJust 603
  compl?
   xObs? 87
   ObsCont*
    @xCampo 89
    xTexto 90
  emit
   CNPJ 95 [0-9]{14}
   IE 96
   xNome 97
   xFant? 98
   enderEmit
    xLgr 100
    nro 101
    xCpl? 102
    xBairro 103
    cMun 104 [0-9]{7}
    xMun 105
    CEP? 106
    UF 107
    fone? 110
   CRT 1573
  rem?
   (one)
    CNPJ 112 [0-9]{14}
    CPF 113 [0-9]{11}
   IE? 114
   xNome 115
   xFant? 116
   fone? 117
   enderReme
    xLgr 119
    nro 120
    xCpl? 121
    xBairro 122
    cMun 123 [0-9]{7}
    xMun 124
    CEP? 125
    UF 126
    cPais? 127
    xPais? 128
   email? 604
  exped?
   (one)
    CNPJ 165 [0-9]{14}
    CPF 166 [0-9]{11}
   IE? 167
   xNome 168
   fone? 169
   enderExped
    xLgr 171
    nro 172
    xCpl? 173
    xBairro 174
    cMun 175 [0-9]{7}
    xMun 176
    CEP? 177
    UF 178
    cPais? 179
    xPais? 180
  receb?
   (one)
    CNPJ 182 [0-9]{14}
    CPF 183 [0-9]{11}
   IE? 184
   xNome 185
   fone? 186
   enderReceb
    xLgr 188
    nro 189
    xCpl? 190
    xBairro 191
    cMun 192 [0-9]{7}
    xMun 193
    CEP? 194
    UF 195
    cPais? 196
    xPais? 197
  dest?
   (one)
    CNPJ 199 [0-9]{14}
    CPF 200 [0-9]{11}
   IE? 201
   xNome 202
   fone? 203
   ISUF? 204
   enderDest
    xLgr 206
    nro 207
    xCpl? 208
    xBairro 209
    cMun 210 [0-9]{7}
    xMun 211
    CEP? 212
    UF 213
    cPais? 214
    xPais? 215
   email? 608
  vPrest
   vTPrest 228
   vRec 229
   Comp*
    xNome 231
    vComp 232
  imp
   ICMS
    (one)
     ICMS00
      CST 609
      vBC 610
      pICMS 611
      vICMS 612
     ICMS20
      CST 613
      pRedBC 614
      vBC 615
      pICMS 616
      vICMS 617
      vICMSDeson? 522
      cBenef? 523
     ICMS45
      CST 618
      vICMSDeson? 524
      cBenef? 525
     ICMS60
      CST 619
      vBCSTRet 620
      vICMSSTRet 621
      pICMSSTRet 622
      vICMSDeson? 526
      cBenef? 527
     ICMS90
      CST 624
      pRedBC? 625
      vBC 626
      pICMS 627
      vICMS 628
      vICMSDeson? 528
      cBenef? 529
     ICMSOutraUF
      CST 630
      pRedBCOutraUF? 631
      vBCOutraUF 632
      pICMSOutraUF 633
      vICMSOutraUF 634
      vICMSDeson? 530
      cBenef? 531
     ICMSSN
      indSN 635
   infAdFisco? 267
   ICMSUFFim?
    vBCUFFim 676
    pFCPUFFim 682
    pICMSUFFim 677
    pICMSInter 678
    vFCPUFFim 683
    vICMSUFFim 680
    vICMSUFIni 681
  (one)
   infCTeNorm
    infCarga
     vCarga? 671
     proPred 271
     infQ+
      cUnid 274
      tpMed 275
      qCarga 276
     vCargaAverb? 675
    infDoc?
     infNF*
      mod 605
      serie 132
      nDoc 133
      dEmi 134
      vBC 135
      vICMS 136
      vBCST 137
      vST 138
      vProd 139
      vNF 140
      nCFOP 141
     infNFe*
      chave 156 [0-9]{44}
      PIN? 157
     infOutros*
      tpDoc 159
      descOutros? 160
      nDoc? 161
      dEmi? 162
      vDocFisc? 163
      dPrev? 801
    docAnt?
     emiDocAnt+
      CNPJ 284 [0-9]{14}
      (all)?
       IE 286
       UF 287
      xNome 288
      idDocAnt
       idDocAntEle+
        chCTe 1410 [0-9]{44}
    infModal
     @versaoModal 636 4\.00
     rodo
      RNTRC 305 [0-9]{8}|ISENTO
    cobr?
     fat?
      nFat? 637
      vOrig? 638
      vDesc? 639
      vLiq? 640
    infCteSub?
     chCte 452 [0-9]{44}
     indAlteraToma? 1412
    infServVinc?
     infCTeMultimodal+
      chCTeMultimodal 1415 [0-9]{44}
   infCteComp+
    chCTe 1414 [0-9]{44}
  infRespTec?
   CNPJ 471 [0-9]{14}
   xContato 472
   email 473
   fone 474
   (all)?
    idCSRT 475
    hashCSRT 476
 infCTeSupl?
  qrCodCTe servico_qrcode
)";

// The MDF-e 3.00 of the road modal, likewise.
const char* const kMDFe = R"(MDFe
 infMDFe
  @versao 2 3\.00
  @Id 3 MDFe[0-9]{44}
  ide
   cUF 5 [0-9]{2}
   tpAmb 6 [12]
   tpEmit 7
   tpTransp? 20
   mod 8 58
   serie 9
   nMDF 10
   cMDF 11 [0-9]{8}
   cDV 12 [0-9]
   modal 13
   dhEmi 14 [0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}[-+][0-9]{2}:[0-9]{2}
   tpEmis 15
   procEmi 16
   verProc 17
   UFIni 18
   UFFim 19
   infMunCarrega+
    cMunCarrega 21 [0-9]{7}
    xMunCarrega 22
   infPercurso*
    UFPer 24
  emit
   CNPJ 26 [0-9]{14}
   IE 27
   xNome 28
   xFant? 29
   enderEmit
    xLgr 31
    nro 32
    xCpl? 33
    xBairro 34
    cMun 35 [0-9]{7}
    xMun 36
    CEP? 37
    UF 38
    fone? 39
    email? 40
  infModal
   @versaoModal 42 3\.00
   rodo
    infANTT?
     RNTRC? rodo_2 [0-9]{8}
     infCIOT*
      CIOT rodo_3 [0-9]{12}
      CNPJ rodo_161 [0-9]{14}
     valePed?
      disp+
       CNPJForn rodo_25 [0-9]{14}
       CNPJPg? rodo_26 [0-9]{14}
       nCompra rodo_27
       vValePed rodo_71
       tpValePed? rodo_212
      categCombVeic? rodo_213
     infContratante*
      xNome? 210
      (one)
       CPF rodo_172 [0-9]{11}
       CNPJ rodo_173 [0-9]{14}
       idEstrangeiro 211
      infContrato?
       NroContrato 219
       vContratoGlobal 220
     infPag*
      xNome? 185
      (one)
       CPF 186 [0-9]{11}
       CNPJ 187 [0-9]{14}
       idEstrangeiro 188
      Comp+
       tpComp 194
       vComp 195
       xComp? 196
      vContrato 189
      indAltoDesemp? 214
      indPag 190
      vAdiant? 216
      indAntecipaAdiant? 217
      infPrazo*
       nParcela 197
       dVenc 198
       vParcela 199
      tpAntecip? 218
      infBanc
       codBanco? 191
       codAgencia? 192
       CNPJIPEF? 193
       PIX? 215
    veicTracao
     cInt? rodo_5
     placa rodo_6
     tara rodo_7
     capKG? rodo_8
     capM3? rodo_9
     prop?
      (one)
       CPF rodo_28 [0-9]{11}
       CNPJ rodo_29 [0-9]{14}
      RNTRC rodo_11 [0-9]{8}
      xNome rodo_30
      (all)?
       IE rodo_31
       UF rodo_32
      tpProp 33
     condutor+
      xNome rodo_13
      CPF rodo_14 [0-9]{11}
     tpRod rodo_34
     tpCar rodo_35
     UF rodo_36
    veicReboque*
     cInt? rodo_16
     placa rodo_17
     tara rodo_18
     capKG rodo_19
     capM3? rodo_20
     prop?
      (one)
       CPF rodo_37 [0-9]{11}
       CNPJ rodo_38 [0-9]{14}
      RNTRC rodo_22 [0-9]{8}
      xNome rodo_39
      (all)?
       IE rodo_40
       UF rodo_41
      tpProp 42
     tpCar rodo_43
     UF rodo_44
  infDoc
   infMunDescarga+
    cMunDescarga 46 [0-9]{7}
    xMunDescarga 47
    infCTe*
     chCTe 49 [0-9]{44}
    infNFe*
     chNFe 58 [0-9]{44}
     SegCodBarra? 59
  seg*
   infResp
    respSeg 153
    CNPJ? 154 [0-9]{14}
   infSeg?
    xSeg 156
    CNPJ 157 [0-9]{14}
   nApol? 158
   nAver* 159
  prodPred?
   tpCarga 200
   xProd 201
   cEAN? 202
   NCM? 203
   infLotacao?
    infLocalCarrega
     CEP 204 [0-9]{8}
    infLocalDescarrega
     CEP 207 [0-9]{8}
  tot
   qCTe? 69
   qNFe? 71
   vCarga 73
   cUnid 74
   qCarga 75
  lacres*
   nLacre 77
  infAdic?
   infAdFisco? 79
   infCpl? 80
  infRespTec?
   CNPJ 179 [0-9]{14}
   xContato 180
   email 181
   fone 182
   (all)?
    idCSRT 183
    hashCSRT 184
 infMDFeSupl?
  qrCodMDFe servico_qrcode
)";

}  // namespace

const ElementoModelo& ModeloCTe() {
  static const ElementoModelo modelo = LerModeloCompacto(kCTe);
  return modelo;
}

const ElementoModelo& ModeloMDFe() {
  static const ElementoModelo modelo = LerModeloCompacto(kMDFe);
  return modelo;
}

DocumentoAssinado PreparaCompacto(const LoteDocumento& documento, const LeiauteCompacto& leiaute,
                                  const CertificadoServico& certificado) {
  const ElementoModelo& modelo = leiaute.modelo();
  static const std::map<const ElementoModelo*, Localizador>* localizadores = new std::map<const ElementoModelo*, Localizador>{
      {&ModeloCTe(), LocalizadorPorCampo(ModeloCTe())}, {&ModeloMDFe(), LocalizadorPorCampo(ModeloMDFe())}};
  std::unique_ptr<NoDocumento> arvore = MontaDocumento(modelo, LerBlocos(documento), localizadores->at(&modelo));
  if (const std::string falta = ElementoAusente(*arvore); !falta.empty()) return FalhaDeEsquema(leiaute.documento, falta);
  // The QR code the service adds outside the signed part.
  if (const ElementoModelo* suplemento = modelo.Filho(leiaute.suplemento)) {
    NoDocumento& grupo = arvore->Novo(suplemento);
    const std::string ambiente = documento.Campo(leiaute.campoAmbiente) == "1" ? "1" : "2";
    grupo.valores.emplace_back(suplemento->Filho(leiaute.qrCode), leiaute.consulta + documento.chave + "&tpAmb=" + ambiente);
  }
  pugi::xml_document xml;
  EscreveXml(*arvore, leiaute.ns, xml);
  std::ostringstream texto;
  xml.save(texto, "", pugi::format_raw | pugi::format_no_declaration);
  DocumentoAssinado assinado =
      AssinaXml(texto.str(), leiaute.prefixoId + documento.chave, certificado, nullptr, leiaute.documento);
  if (assinado.Recusado()) return assinado;
  if (DocumentoAssinado recusa =
          RecusaDaChave(documento.chave, leiaute.chaveDosCampos(documento), documento.Campo(leiaute.campoDigito));
      recusa.Recusado())
    return recusa;
  return assinado;
}

}  // namespace korva::services
