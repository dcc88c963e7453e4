// The EPEC contingency walked on the demo company as shipped, through the shipped libfaturel.so
// with korva-host run, against the document service's stand-in answering as the tax authority's
// EPEC service: in EPEC mode the invoiced load list's notes get their EPEC (110140) registered at
// the national environment and wait in processing; back in the normal mode the banner counts
// them and the EPEC list transmits them to their state's authority, which authorises them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <pugixml.hpp>

#include "services/edoc/document_service.h"
#include "services/edoc/esquemas_xml.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class EdocEpecRunTest : public testing::Test {
 protected:
  EdocEpecRunTest() : service_("|", 0, pasta_.Path().string()), db_(true) {
    db_.Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(service_.Port()) +
            ", ativa_controle_epec = 1, controle_epec_intervalo = 5 WHERE codigo_empresa = 1");
    db_.Sql("UPDATE korva_ven.romaneio SET data = TRUNC(SYSDATE) + 0.4 + sequencial_romaneio / 100");
  }
  test::ProcessResult Faturel(const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "executa_faturamento", script);
  }
  // The demo company's notes' keys, in order.
  std::vector<std::string> Chaves() {
    return db_.Valores("SELECT chave_acesso FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1 ORDER BY id_nota_fiscal");
  }

  test::TempDir pasta_;
  services::DocumentService service_;
  test::HostDatabase db_;
};

TEST_F(EdocEpecRunTest, TheNotesSentInEpecAreAuthorisedByTheLaterNormalSend) {
  auto epec = Faturel(test::FaturaPrimeiroRomaneioNoGerenciador() +
                      "select comboModo = EPEC\n"
                      "message Yes Deseja realmente mudar o Modo de Transmissão?\n"
                      "message-containing OK Modo de Emissão alterado com sucesso para Contingência EPEC\n"
                      "type ComboBoxMotivoContingencia = Sefaz do estado fora do ar\n"
                      "click btnEnvia\n"
                      "expect RichProgresso ~ NFe emitida em Contingência EPEC\n"
                      "close\n"
                      "form TF_Faturamento\n"
                      "close\n");
  ASSERT_EQ(epec.exitCode, 0) << epec.output;
  const std::vector<std::string> chaves = Chaves();
  ASSERT_EQ(chaves.size(), 3u);
  EXPECT_EQ(db_.Sql("SELECT situacao, forma_emissao, justificativa_contingencia FROM korva_nfe.nota_fiscal "
                    "WHERE codigo_empresa = 1 ORDER BY id_nota_fiscal"),
            "SITUACAO\tFORMA_EMISSAO\tJUSTIFICATIVA_CONTINGENCIA\n"
            "P\t4\tSefaz do estado fora do ar\nP\t4\tSefaz do estado fora do ar\nP\t4\tSefaz do estado fora do ar\n");
  for (const std::string& chave : chaves) {
    SCOPED_TRACE(chave);
    EXPECT_EQ(chave.substr(34, 1), "4");
    EXPECT_EQ(service_.Resposta(chave).situacao, "REGISTRADA") << service_.Resposta(chave).xmotivo;
    // The EPEC event is the authority's, valid against the package's schema.
    std::ifstream arquivo(pasta_.Path() / (chave + "-110140-01-procEventoNFe.xml"));
    const std::string xml((std::istreambuf_iterator<char>(arquivo)), {});
    EXPECT_EQ(services::EsquemaXml::De(services::PastaEsquemasNFe() + "/procEPEC_v1.00.xsd").Valida(xml), "");
    pugi::xml_document evento;
    evento.load_string(xml.c_str());
    EXPECT_EQ(std::string(evento.child("procEventoNFe").child("evento").child("infEvento").child_value("cOrgao")), "91");
  }

  auto normal = Faturel(
      "form TF_Faturamento\n"
      "check cbFaturados on\n"
      "click B_Localiza\n"
      "grid cxGrid1DBTableView1 mark 1\n"
      "click b_eDoc\n"
      "form TF_eDoc\n"
      "expect comboModo = EPEC\n"
      "select comboModo = Normal\n"
      "message Yes Deseja realmente mudar o Modo de Transmissão?\n"
      "message OK Modo de Emissão alterado com sucesso para Normal\n"
      "timer TimerStandBy\n"
      "expect lblTextoDocumentosPendentes = Documentos em Contingência não Autorizados: 3 (Transmitir)\n"
      "click btnContingencia\n"
      "form TF_eDocContingenciaEPEC\n"
      "expect DBTVNota = 3\n"
      "click B_Transmitir\n"
      "expect RichProgresso ~ Processo Concluído\n"
      "click B_Localiza\n"
      "expect lblAutorizados = 3\n"
      "close\n"
      "form TF_eDoc\n"
      "close\n"
      "form TF_Faturamento\n"
      "close\n");
  ASSERT_EQ(normal.exitCode, 0) << normal.output;
  EXPECT_EQ(db_.Sql("SELECT COUNT(*) FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1 AND situacao = 'A' "
                    "AND numero_protocolo IS NOT NULL AND arquivo_nfe LIKE '%<tpEmis>4</tpEmis>%'"),
            "COUNT(*)\n3\n");
  for (const std::string& chave : chaves) EXPECT_EQ(service_.Resposta(chave).situacao, "AUTORIZADA") << chave;
}

}  // namespace
}  // namespace korva
