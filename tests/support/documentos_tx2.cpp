#include "support/documentos_tx2.h"

#include <strings.h>

#include <cctype>
#include <cstdio>
#include <sstream>
#include <utility>
#include <vector>

#include "server/fiscal/chave_acesso.h"

namespace korva::test {

namespace {

using Linhas = std::vector<std::pair<std::string, std::string>>;

// "NAME=value" lines, a keyword alone when the value is null.
std::string Texto(const Linhas& linhas) {
  std::string texto;
  for (const auto& [campo, valor] : linhas) texto += campo + (valor == "\x01" ? "" : "=" + valor) + "\r\n";
  return texto;
}

const char* const kPalavra = "\x01";

std::string Oito(long long codigo) {
  std::string texto = std::to_string(codigo);
  return std::string(texto.size() < 8 ? 8 - texto.size() : 0, '0') + texto;
}

}  // namespace

std::string PartesTx2::Chave() const {
  if (!chave.empty()) return chave;
  return server::MontaChaveAcesso({35, 2026, 3, cnpj, modelo, serie, numero, tpEmis, codigo});
}

std::string NFeTx2(const PartesTx2& partes) {
  const bool consumidor = partes.modelo == "65";
  const std::string chave = partes.Chave();
  Linhas linhas = {
      {"INCLUIR", kPalavra}, {"VERSAO_A02", "4.00"}, {"ID_A03", (consumidor ? "NFCE" : "NFe") + chave},
      {"CUF_B02", "35"}, {"CNF_B03", Oito(partes.codigo)}, {"NATOP_B04", "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
      {"MOD_B06", partes.modelo}, {"SERIE_B07", std::to_string(partes.serie)}, {"NNF_B08", std::to_string(partes.numero)},
      {"DHEMI_B09", "2026-03-15T10:00:00-03:00"}, {"TPNF_B11", "1"}, {"IDDEST_B11A", consumidor ? "1" : "2"},
      {"CMUNFG_B12", "3550308"}, {"TPIMP_B21", consumidor ? "4" : "1"}, {"TPEMIS_B22", std::to_string(partes.tpEmis)},
      {"CDV_B23", chave.substr(43)}, {"TPAMB_B24", "2"}, {"FINNFE_B25", "1"}, {"INDFINAL_B25A", consumidor ? "1" : "0"},
      {"INDPRES_B25B", consumidor ? "1" : "9"}, {"PROCEMI_B26", "0"}, {"VERPROC_B27", "Korva"},
      {"CNPJ_C02", partes.cnpj}, {"XNOME_C03", "KORVA ALIMENTOS LTDA"}, {"XLGR_C06", "RUA DAS INDUSTRIAS"},
      {"NRO_C07", "1000"}, {"XBAIRRO_C09", "DISTRITO INDUSTRIAL"}, {"CMUN_C10", "3550308"}, {"XMUN_C11", "SAO PAULO"},
      {"UF_C12", "SP"}, {"CEP_C13", "01001000"}, {"CPAIS_C14", "1058"}, {"XPAIS_C15", "BRASIL"},
      {"IE_C17", "110042490114"}, {"CRT_C21", "3"}};
  if (!consumidor) {
    const Linhas destinatario = {
        {"CNPJ_E02", "98765432000110"}, {"XNOME_E04", "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"},
        {"XLGR_E06", "AVENIDA BRASIL"}, {"NRO_E07", "250"}, {"XCPL_E08", ""}, {"XBAIRRO_E09", "CENTRO"},
        {"CMUN_E10", "4106902"}, {"XMUN_E11", "CURITIBA"}, {"UF_E12", "PR"}, {"CEP_E13", "80010000"},
        {"CPAIS_E14", "1058"}, {"XPAIS_E15", "BRASIL"}, {"INDIEDEST_E16A", "1"}, {"IE_E17", "1234567850"}};
    linhas.insert(linhas.end(), destinatario.begin(), destinatario.end());
  }
  const Linhas resto = {
      {"VBC_W03", "150.00"}, {"VICMS_W04", "18.00"}, {"VICMSDESON_W04A", "0.00"}, {"VFCP_W04H", "0.00"},
      {"VBCST_W05", "0.00"}, {"VST_W06", "0.00"}, {"VFCPST_W06A", "0.00"}, {"VFCPSTRET_W06B", "0.00"},
      {"VPROD_W07", "150.00"}, {"VFRETE_W08", "0.00"}, {"VSEG_W09", "0.00"}, {"VDESC_W10", "0.00"}, {"VII_W11", "0.00"},
      {"VIPI_W12", "0.00"}, {"VIPIDEVOL_W12A", "0.00"}, {"VPIS_W13", "2.48"}, {"VCOFINS_W14", "11.40"},
      {"VOUTRO_W15", "0.00"}, {"VNF_W16", "150.00"}, {"MODFRETE_X02", "9"}, {"INFCPL_Z03", "PEDIDO 4455"},
      {"INCLUIRITEM", kPalavra}, {"NITEM_H02", "1"}, {"CPROD_I02", "BOV-001"}, {"CEAN_I03", "SEM GTIN"},
      {"XPROD_I04", "CARNE BOVINA RESFRIADA"}, {"NCM_I05", "02013000"}, {"CFOP_I08", consumidor ? "5102" : "6101"},
      {"UCOM_I09", "KG"}, {"QCOM_I10", "10.0000"}, {"VUNCOM_I10A", "15.0000000000"}, {"VPROD_I11", "150.00"},
      {"CEANTRIB_I12", "SEM GTIN"}, {"UTRIB_I13", "KG"}, {"QTRIB_I14", "10.0000"}, {"VUNTRIB_I14A", "15.0000000000"},
      {"INDTOT_I17B", "1"}, {"ORIG_N11", "0"}, {"CST_N12", "00"}, {"MODBC_N13", "3"}, {"VBC_N15", "150.00"},
      {"PICMS_N16", "12.0000"}, {"VICMS_N17", "18.00"}, {"CST_Q06", "01"}, {"VBC_Q07", "150.00"},
      {"PPIS_Q08", "1.6500"}, {"VPIS_Q09", "2.48"}, {"CST_S06", "01"}, {"VBC_S07", "150.00"},
      {"PCOFINS_S08", "7.6000"}, {"VCOFINS_S11", "11.40"}, {"SALVARITEM", kPalavra},
      {"INCLUIRPARTE", "YA"}, {"TPAG_YA02", consumidor ? "01" : "15"}, {"VPAG_YA03", "150.00"}, {"SALVARPARTE", "YA"},
      {"SALVAR", kPalavra}};
  linhas.insert(linhas.end(), resto.begin(), resto.end());
  return Texto(linhas);
}

std::string CTeTx2(const PartesTx2& partes, const std::string& complementa) {
  const std::string chave = partes.Chave();
  const Linhas cabecalho = {
      {"incluirCTe", kPalavra}, {"VERSAO_2", "4.00"}, {"ID_3", "CTe" + chave}, {"CUF_5", "35"},
      {"CCT_6", Oito(partes.codigo)}, {"CFOP_7", "6353"}, {"NATOP_8", "PRESTACAO DE SERVICO DE TRANSPORTE"},
      {"MOD_10", "57"}, {"SERIE_11", std::to_string(partes.serie)}, {"NCT_12", std::to_string(partes.numero)},
      {"DHEMI_13", "2026-03-15T10:00:00-03:00"}, {"TPIMP_14", "1"}, {"TPEMIS_15", std::to_string(partes.tpEmis)},
      {"CDV_16", chave.substr(43)}, {"TPAMB_17", "2"}, {"TPCTE_18", complementa.empty() ? "0" : "1"},
      {"PROCEMI_19", "0"}, {"VERPROC_20", "Korva"}, {"CMUNENV_672", "3550308"}, {"XMUNENV_673", "SAO PAULO"},
      {"UFENV_674", "SP"}, {"MODAL_25", "01"}, {"TPSERV_26", "0"}, {"CMUNINI_27", "3550308"},
      {"XMUNINI_28", "SAO PAULO"}, {"UFINI_29", "SP"}, {"CMUNFIM_30", "4106902"}, {"XMUNFIM_31", "CURITIBA"},
      {"UFFIM_32", "PR"}, {"RETIRA_33", "1"}, {"INDIETOMA_1406", "1"}, {"TOMA_36", "0"},
      {"CNPJ_95", partes.cnpj}, {"IE_96", "110042490114"}, {"XNOME_97", "KORVA TRANSPORTES LTDA"},
      {"XLGR_100", "RUA DAS INDUSTRIAS"}, {"NRO_101", "1000"}, {"XBAIRRO_103", "DISTRITO INDUSTRIAL"},
      {"CMUN_104", "3550308"}, {"XMUN_105", "SAO PAULO"}, {"UF_107", "SP"}, {"CRT_1573", "3"},
      {"CNPJ_112", "12345678000195"}, {"IE_114", "110042490114"}, {"XNOME_115", "KORVA ALIMENTOS LTDA"},
      {"XLGR_119", "RUA DAS INDUSTRIAS"}, {"NRO_120", "1000"}, {"XBAIRRO_122", "DISTRITO INDUSTRIAL"},
      {"CMUN_123", "3550308"}, {"XMUN_124", "SAO PAULO"}, {"UF_126", "SP"}, {"CNPJ_199", "98765432000110"},
      {"IE_201", "1234567850"}, {"XNOME_202", "CLIENTE EXEMPLO LTDA"}, {"XLGR_206", "AVENIDA BRASIL"},
      {"NRO_207", "250"}, {"XBAIRRO_209", "CENTRO"}, {"CMUN_210", "4106902"}, {"XMUN_211", "CURITIBA"},
      {"UF_213", "PR"}, {"VTPREST_228", "1500.00"}, {"VREC_229", "1500.00"}, {"CST_609", "00"},
      {"VBC_610", "1500.00"}, {"PICMS_611", "12.00"}, {"VICMS_612", "180.00"}};
  Linhas linhas = cabecalho;
  if (complementa.empty()) {
    const Linhas carga = {{"VCARGA_671", "15000.00"}, {"PROPRED_271", "CARNE BOVINA"}, {"VERSAOMODAL_636", "4.00"},
                          {"RNTRC_305", "12345678"}, {"salvarCTe", kPalavra}, {"incluirInfNFe", kPalavra},
                          {"CHAVE_156", server::MontaChaveAcesso({35, 2026, 3, "12345678000195", "55", 1, 88, 1, 88})},
                          {"salvarInfNFe", kPalavra}, {"incluirinfQ", kPalavra}, {"CUNID_274", "01"},
                          {"TPMED_275", "PESO BRUTO"}, {"QCARGA_276", "1000.0000"}, {"salvarinfQ", kPalavra}};
    linhas.insert(linhas.end(), carga.begin(), carga.end());
  } else {
    linhas.push_back({"CHCTE_1414", complementa});
    linhas.push_back({"salvarCTe", kPalavra});
  }
  linhas.push_back({"emaildestinatario", "fiscal@cliente.com.br"});
  return Texto(linhas);
}

std::string MDFeTx2(const PartesTx2& partes, const std::string& lote) {
  const std::string chave = partes.Chave();
  return Texto({
      {"incluirenviMDFe", kPalavra}, {"idLote", lote}, {"versao", "3.00"}, {"VERSAO_2", "3.00"},
      {"ID_3", "MDFe" + chave}, {"CUF_5", "35"}, {"TPAMB_6", "2"}, {"TPEMIT_7", "2"}, {"MOD_8", "58"},
      {"SERIE_9", std::to_string(partes.serie)}, {"NMDF_10", std::to_string(partes.numero)},
      {"CMDF_11", Oito(partes.codigo)}, {"CDV_12", chave.substr(43)}, {"MODAL_13", "1"},
      {"DHEMI_14", "2026-03-15T10:00:00-03:00"}, {"TPEMIS_15", std::to_string(partes.tpEmis)}, {"PROCEMI_16", "0"},
      {"VERPROC_17", "Korva"}, {"UFINI_18", "SP"}, {"UFFIM_19", "PR"}, {"CNPJ_26", partes.cnpj},
      {"IE_27", "110042490114"}, {"XNOME_28", "KORVA ALIMENTOS LTDA"}, {"XLGR_31", "RUA DAS INDUSTRIAS"},
      {"NRO_32", "1000"}, {"XBAIRRO_34", "DISTRITO INDUSTRIAL"}, {"CMUN_35", "3550308"}, {"XMUN_36", "SAO PAULO"},
      {"UF_38", "SP"}, {"VERSAOMODAL_42", "3.00"}, {"QNFE_71", "1"}, {"VCARGA_73", "15000.00"}, {"CUNID_74", "01"},
      {"QCARGA_75", "1000.0001"}, {"salvarenviMDFe", kPalavra}, {"incluirinfMunCarrega", kPalavra},
      {"CMUNCARREGA_21", "3550308"}, {"XMUNCARREGA_22", "SAO PAULO"}, {"salvarinfMunCarrega", kPalavra},
      {"incluirinfMunDescarga", kPalavra}, {"CMUNDESCARGA_46", "4106902"}, {"XMUNDESCARGA_47", "CURITIBA"},
      {"incluirinfNFe", kPalavra},
      {"CHNFE_58", server::MontaChaveAcesso({35, 2026, 3, "12345678000195", "55", 1, 88, 1, 88})},
      {"salvarinfNFe", kPalavra}, {"salvarinfMunDescarga", kPalavra}, {"incluirRodo", kPalavra},
      {"RNTRC_RODO_2", "12345678"}, {"CINT_RODO_5", "1"}, {"PLACA_RODO_6", "ABC1D23"}, {"TARA_RODO_7", "8000"},
      {"CAPKG_RODO_8", "20000"}, {"TPROD_RODO_34", "03"}, {"TPCAR_RODO_35", "02"}, {"UF_RODO_36", "SP"},
      {"salvarRodo", kPalavra}, {"incluircondutor", kPalavra}, {"XNOME_RODO_13", "JOAO MOTORISTA"},
      {"CPF_RODO_14", "12345678909"}, {"salvarcondutor", kPalavra}});
}

std::string CodificaFormulario(const std::string& texto) {
  std::string codificado;
  for (unsigned char c : texto) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%%%02X", c);
    codificado += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : std::string(hex);
  }
  return codificado;
}

std::string SemCampo(const std::string& tx2, const std::string& campo) {
  std::istringstream entrada(tx2);
  std::string linha, texto;
  const std::string prefixo = campo + "=";
  while (std::getline(entrada, linha)) {
    if (linha.size() >= prefixo.size() && strncasecmp(linha.c_str(), prefixo.c_str(), prefixo.size()) == 0) continue;
    texto += linha + "\n";
  }
  return texto;
}

std::string ComCampo(const std::string& tx2, const std::string& campo, const std::string& valor, const std::string& antes) {
  std::istringstream entrada(tx2);
  std::string linha, texto;
  const std::string prefixo = campo + "=";
  bool feito = false;
  while (std::getline(entrada, linha)) {
    std::string semFim = linha;
    if (!semFim.empty() && semFim.back() == '\r') semFim.pop_back();
    if (!feito && semFim.size() >= prefixo.size() && strncasecmp(semFim.c_str(), prefixo.c_str(), prefixo.size()) == 0) {
      texto += prefixo + valor + "\r\n";
      feito = true;
      continue;
    }
    texto += linha + "\n";
  }
  if (feito) return texto;
  const size_t onde = texto.find(antes + "\r\n");
  if (onde == std::string::npos) return texto + prefixo + valor + "\r\n";
  return texto.insert(onde, prefixo + valor + "\r\n");
}

}  // namespace korva::test
