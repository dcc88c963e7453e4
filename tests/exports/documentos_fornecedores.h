#pragma once
// Supplier documents shaped as real suppliers send them, for the XML import's tests: an NF-e 4.00
// of many items (a Simples Nacional supplier's CSOSN groups, or a regular supplier's ICMS with ST,
// IPI, and the tax reform's IBS/CBS group on every item), its duplicatas adding up to its total,
// with or without the authority's protocol; and a CT-e 4.00 of a freight the company pays, its
// taker given by toma3 (0 the sender … 3 the recipient) or toma4 (a party of its own). Keys carry
// their check digit.
#include <cstdio>
#include <string>

#include "server/fiscal/chave_acesso.h"

namespace korva::test {

// The key of a document: state 35, March 2026, the issuer, the model, series 1, the number.
inline std::string ChaveDocumento(const std::string& cnpjEmitente, const std::string& modelo, int numero) {
  return server::MontaChaveAcesso({.codigoUF = 35,
                                   .ano = 2026,
                                   .mes = 3,
                                   .cnpj = cnpjEmitente,
                                   .modelo = modelo,
                                   .serie = 1,
                                   .numero = numero,
                                   .formaEmissao = 1,
                                   .codigoNumerico = numero * 7LL % 100000000});
}

inline std::string Centavos(long centavos) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%ld.%02ld", centavos / 100, centavos % 100);
  return texto;
}

struct NFeFornecedor {
  int numero = 8812;
  std::string emitente = "11222333000144";
  std::string destinatario = "99888777000166";
  std::string ieDestinatario = "";  // none
  bool simples = false;        // a Simples Nacional supplier (CRT 1, CSOSN groups)
  int itens = 41;
  int duplicatas = 3;
  std::string cStat = "100";  // the protocol's status; "" a document without protocol
  std::string xMotivo = "Autorizado o uso da NF-e";

  std::string Chave() const { return ChaveDocumento(emitente, "55", numero); }
  std::string Xml() const;
};

// Item i (from 1): P-00i, 2 kg at a price that changes with i; a regular supplier's items turn
// between ICMS00, ICMS10 with ST, ICMS20 and ICMS60 and carry IPI; a Simples Nacional supplier's
// between CSOSN 101, 102, 500 and 900.
inline std::string NFeFornecedor::Xml() const {
  long vProd = 0, vIPI = 0, vST = 0, vIBS = 0, vCBS = 0;
  std::string det;
  for (int i = 1; i <= itens; ++i) {
    const long unitario = 1250 + 37 * i;  // cents a kg
    const long valor = 2 * unitario;
    vProd += valor;
    char codigo[16];
    std::snprintf(codigo, sizeof codigo, "P-%03d", i);
    std::string icms, ipi;
    if (simples) {
      const std::string grupo[] = {
          "<ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>2.50</pCredSN><vCredICMSSN>" +
              Centavos(valor * 25 / 1000) + "</vCredICMSSN></ICMSSN101>",
          "<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>",
          "<ICMSSN500><orig>0</orig><CSOSN>500</CSOSN><vBCSTRet>0.00</vBCSTRet><vICMSSTRet>0.00</vICMSSTRet></ICMSSN500>",
          "<ICMSSN900><orig>0</orig><CSOSN>900</CSOSN></ICMSSN900>"};
      icms = grupo[(i - 1) % 4];
      ipi = "<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>";
    } else {
      const long icmsProprio = valor * 12 / 100;
      const long st = (i - 1) % 4 == 1 ? valor * 18 / 100 * 14 / 10 - icmsProprio : 0;
      vST += st;
      const std::string base = "<vBC>" + Centavos(valor) + "</vBC><pICMS>12.00</pICMS><vICMS>" + Centavos(icmsProprio) + "</vICMS>";
      const std::string grupo[] = {
          "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC>" + base + "</ICMS00>",
          "<ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC>" + base +
              "<modBCST>4</modBCST><pMVAST>40.00</pMVAST><vBCST>" + Centavos(valor * 14 / 10) +
              "</vBCST><pICMSST>18.00</pICMSST><vICMSST>" + Centavos(st) + "</vICMSST></ICMS10>",
          "<ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC><pRedBC>33.33</pRedBC>" + base + "</ICMS20>",
          "<ICMS60><orig>0</orig><CST>60</CST></ICMS60>"};
      icms = grupo[(i - 1) % 4];
      const long valorIpi = valor * 5 / 100;
      vIPI += valorIpi;
      ipi = "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>" + Centavos(valor) + "</vBC><pIPI>5.0000</pIPI><vIPI>" +
            Centavos(valorIpi) + "</vIPI></IPITrib></IPI>";
    }
    const long ibs = valor / 1000, cbs = valor * 9 / 1000;
    vIBS += ibs;
    vCBS += cbs;
    const std::string pisCofins = simples ? "<PIS><PISOutr><CST>99</CST><vBC>0.00</vBC><pPIS>0.0000</pPIS><vPIS>0.00</vPIS>"
                                            "</PISOutr></PIS><COFINS><COFINSOutr><CST>99</CST><vBC>0.00</vBC><pCOFINS>0.0000"
                                            "</pCOFINS><vCOFINS>0.00</vCOFINS></COFINSOutr></COFINS>"
                                          : "<PIS><PISAliq><CST>50</CST><vBC>" + Centavos(valor) +
                                                "</vBC><pPIS>1.65</pPIS><vPIS>" + Centavos(valor * 165 / 10000) +
                                                "</vPIS></PISAliq></PIS><COFINS><COFINSAliq><CST>50</CST><vBC>" +
                                                Centavos(valor) + "</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>" +
                                                Centavos(valor * 76 / 1000) + "</vCOFINS></COFINSAliq></COFINS>";
    det += "<det nItem=\"" + std::to_string(i) + "\"><prod><cProd>" + codigo +
           "</cProd><cEAN>SEM GTIN</cEAN><xProd>Condimento " + codigo + " 2 kg</xProd><NCM>09042200</NCM><CEST>1700600"
           "</CEST><CFOP>" + (i % 4 == 2 ? "6401" : "6102") + "</CFOP><uCom>KG</uCom><qCom>2.0000</qCom><vUnCom>" +
           Centavos(unitario) + "00000000</vUnCom><vProd>" + Centavos(valor) +
           "</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>KG</uTrib><qTrib>2.0000</qTrib><vUnTrib>" + Centavos(unitario) +
           "00000000</vUnTrib><indTot>1</indTot></prod><imposto><vTotTrib>0.00</vTotTrib><ICMS>" + icms + "</ICMS>" + ipi +
           pisCofins + "<IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib><gIBSCBS><vBC>" + Centavos(valor) +
           "</vBC><gIBSUF><pIBSUF>0.1000</pIBSUF><vIBSUF>" + Centavos(ibs) + "</vIBSUF></gIBSUF><gIBSMun><pIBSMun>0.0000"
           "</pIBSMun><vIBSMun>0.00</vIBSMun></gIBSMun><vIBS>" + Centavos(ibs) + "</vIBS><gCBS><pCBS>0.9000</pCBS><vCBS>" +
           Centavos(cbs) + "</vCBS></gCBS></gIBSCBS></IBSCBS></imposto></det>\n";
  }
  const long vNF = vProd + vIPI + vST;
  std::string cobr = "<cobr><fat><nFat>" + std::to_string(numero) + "</nFat><vOrig>" + Centavos(vNF) +
                     "</vOrig><vDesc>0.00</vDesc><vLiq>" + Centavos(vNF) + "</vLiq></fat>";
  long restante = vNF;
  for (int d = 1; d <= duplicatas; ++d) {
    const long parcela = d == duplicatas ? restante : vNF / duplicatas;
    restante -= parcela;
    char numeroDup[16], vencimento[32];
    std::snprintf(numeroDup, sizeof numeroDup, "%03d", d);
    std::snprintf(vencimento, sizeof vencimento, "2030-%02d-15", d);
    cobr += std::string("<dup><nDup>") + numeroDup + "</nDup><dVenc>" + vencimento + "</dVenc><vDup>" +
            Centavos(parcela) + "</vDup></dup>";
  }
  cobr += "</cobr>";
  const std::string chave = Chave();
  const std::string protocolo =
      cStat.empty() ? ""
                    : "<protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><chNFe>" +
                          chave + "</chNFe><dhRecbto>2026-03-05T09:31:02-03:00</dhRecbto><nProt>135260000881201</nProt>"
                          "<digVal>q1w2e3r4t5y6u7i8o9p0a1s2d3f=</digVal><cStat>" + cStat + "</cStat><xMotivo>" + xMotivo +
                          "</xMotivo></infProt></protNFe>";
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
         "<NFe><infNFe Id=\"NFe" + chave + "\" versao=\"4.00\"><ide><cUF>35</cUF><cNF>" + chave.substr(35, 8) +
         "</cNF><natOp>VENDA DE MERCADORIA</natOp><mod>55</mod><serie>1</serie><nNF>" + std::to_string(numero) +
         "</nNF><dhEmi>2026-03-05T09:30:00-03:00</dhEmi><dhSaiEnt>2026-03-05T10:00:00-03:00</dhSaiEnt><tpNF>1</tpNF>"
         "<idDest>2</idDest><cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>" + chave.substr(43) +
         "</cDV><tpAmb>1</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal><indPres>9</indPres><procEmi>0</procEmi>"
         "<verProc>ERP 5.2</verProc></ide>\n<emit><CNPJ>" + emitente + "</CNPJ><xNome>Frigorifico Boa Vista Ltda</xNome>"
         "<enderEmit><xLgr>Rua do Porto</xLgr><nro>55</nro><xBairro>Centro</xBairro><cMun>3550308</cMun><xMun>Sao Paulo"
         "</xMun><UF>SP</UF><CEP>01001000</CEP></enderEmit><IE>110042490114</IE><CRT>" + (simples ? "1" : "3") +
         "</CRT></emit>\n<dest><CNPJ>" + destinatario + "</CNPJ><xNome>Korva Carnes</xNome><enderDest><xLgr>Av. Brasil"
         "</xLgr><nro>10</nro><xBairro>Centro</xBairro><cMun>5103403</cMun><xMun>Cuiaba</xMun><UF>MT</UF></enderDest>"
         "<indIEDest>1</indIEDest>" + (ieDestinatario.empty() ? "" : "<IE>" + ieDestinatario + "</IE>") + "</dest>\n" + det +
         "<total><ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vICMSDeson>0.00</vICMSDeson><vFCP>0.00</vFCP><vBCST>0.00"
         "</vBCST><vST>" + Centavos(vST) + "</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet><vProd>" +
         Centavos(vProd) + "</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII><vIPI>" +
         Centavos(vIPI) + "</vIPI><vIPIDevol>0.00</vIPIDevol><vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00"
         "</vOutro><vNF>" + Centavos(vNF) + "</vNF></ICMSTot><IBSCBSTot><vBCIBSCBS>" + Centavos(vProd) +
         "</vBCIBSCBS><gIBS><vIBS>" + Centavos(vIBS) + "</vIBS></gIBS><gCBS><vCBS>" + Centavos(vCBS) +
         "</vCBS></gCBS></IBSCBSTot></total>\n<transp><modFrete>0</modFrete><vol><qVol>" + std::to_string(itens) +
         "</qVol><esp>CAIXA</esp><pesoL>" + std::to_string(2 * itens) + ".000</pesoL><pesoB>" +
         std::to_string(2 * itens + 3) + ".000</pesoB></vol></transp>\n" + cobr +
         "\n<pag><detPag><tPag>15</tPag><vPag>" + Centavos(vNF) + "</vPag></detPag></pag></infNFe></NFe>" + protocolo +
         "</nfeProc>\n";
}

// A CT-e 4.00 of 2.300,00 from carrier 44.555.666/0001-77: the company is its sender, its
// recipient or neither; `toma` names the taker (0 to 3), or 4 for the party `tomador4` names.
struct CTeFornecedor {
  int numero = 4410;
  std::string emitente = "44555666000177";
  std::string remetente = "11222333000144";
  std::string destinatario = "99888777000166";
  int toma = 3;
  std::string tomador4 = "";  // CNPJ of the taker of toma 4
  std::string cStat = "100";
  std::string nfe = "";  // the key of the NF-e of the goods carried, when it names one

  std::string Chave() const { return ChaveDocumento(emitente, "57", numero); }
  std::string Xml() const;
};

inline std::string CTeFornecedor::Xml() const {
  const std::string chave = Chave();
  const std::string tomador =
      toma == 4 ? "<toma4><toma>4</toma><CNPJ>" + tomador4 + "</CNPJ><IE>ISENTO</IE><xNome>Tomador</xNome><enderToma>"
                  "<xLgr>Rua A</xLgr><nro>1</nro><xBairro>Centro</xBairro><cMun>5103403</cMun><xMun>Cuiaba</xMun><UF>MT"
                  "</UF></enderToma></toma4>"
                : "<toma3><toma>" + std::to_string(toma) + "</toma></toma3>";
  const auto parte = [](const char* tag, const std::string& cnpj, const char* nome) {
    return std::string("<") + tag + "><CNPJ>" + cnpj + "</CNPJ><IE>ISENTO</IE><xNome>" + nome + "</xNome></" + tag + ">";
  };
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">"
         "<CTe><infCte Id=\"CTe" + chave + "\" versao=\"4.00\"><ide><cUF>35</cUF><cCT>" + chave.substr(35, 8) +
         "</cCT><CFOP>6353</CFOP><natOp>PRESTACAO DE SERVICO DE TRANSPORTE</natOp><mod>57</mod><serie>1</serie><nCT>" +
         std::to_string(numero) + "</nCT><dhEmi>2026-03-06T07:45:00-03:00</dhEmi><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>" +
         chave.substr(43) + "</cDV><tpAmb>1</tpAmb><tpCTe>0</tpCTe><procEmi>0</procEmi><verProc>TMS 3</verProc>"
         "<cMunEnv>3550308</cMunEnv><xMunEnv>SAO PAULO</xMunEnv><UFEnv>SP</UFEnv><modal>01</modal><tpServ>0</tpServ>"
         "<cMunIni>3550308</cMunIni><xMunIni>SAO PAULO</xMunIni><UFIni>SP</UFIni><cMunFim>5103403</cMunFim><xMunFim>"
         "CUIABA</xMunFim><UFFim>MT</UFFim><retira>1</retira><indIEToma>1</indIEToma>" + tomador + "</ide>\n"
         "<emit><CNPJ>" + emitente + "</CNPJ><IE>111222333444</IE><xNome>Transportes Rapidos Ltda</xNome><enderEmit>"
         "<UF>SP</UF></enderEmit><CRT>3</CRT></emit>" + parte("rem", remetente, "Remetente") +
         parte("dest", destinatario, "Destinatario") +
         "\n<vPrest><vTPrest>2300.00</vTPrest><vRec>2300.00</vRec><Comp><xNome>FRETE PESO</xNome><vComp>2100.00</vComp>"
         "</Comp><Comp><xNome>PEDAGIO</xNome><vComp>200.00</vComp></Comp></vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>"
         "2300.00</vBC><pICMS>12.00</pICMS><vICMS>276.00</vICMS></ICMS00></ICMS></imp>\n<infCTeNorm><infCarga><vCarga>"
         "48000.00</vCarga><proPred>CARNE BOVINA</proPred><infQ><cUnid>01</cUnid><tpMed>PESO BRUTO</tpMed><qCarga>"
         "12000.0000</qCarga></infQ></infCarga>" +
         (nfe.empty() ? std::string() : "<infDoc><infNFe><chave>" + nfe + "</chave></infNFe></infDoc>") +
         "<infModal versaoModal=\"4.00\"><rodo><RNTRC>12345678</RNTRC></rodo>"
         "</infModal></infCTeNorm></infCte></CTe>" +
         (cStat.empty() ? std::string()
                        : "<protCTe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><chCTe>" + chave + "</chCTe><nProt>"
                          "135260004410001</nProt><cStat>" + cStat + "</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo>"
                          "</infProt></protCTe>") +
         "</cteProc>\n";
}

}  // namespace korva::test
