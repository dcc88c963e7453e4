// The EPEC contingency walked through the manager against the document service as the tax
// authority's EPEC service answers it: the note sent in EPEC gets its 110140 event registered and
// waits in processing, counted by the contingency banner; back in the normal mode the EPEC list
// transmits it to its state's authority, which authorises it.
#include <filesystem>
#include <fstream>

#include <pugixml.hpp>

#include "edoc/dialogs/f_edoc_contingencia_epec.h"
#include "edoc/lifecycle/manager_fixture.h"
#include "services/edoc/esquemas_xml.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;
using edoc::TF_eDocContingenciaEPEC;

// The service keeps what it registers in its folder.
class NFeEpecTest : public ManagerFixture {
 protected:
  NFeEpecTest() : servico_("|", 0, dir_.File("edoc")) {
    Execute("UPDATE korva_nfe.parametros SET ativa_controle_epec = 1, controle_epec_intervalo = 5, edoc_porta = '" +
            std::to_string(servico_.Port()) + "'");
  }
  DocumentServiceFake servico_;
};

TEST_F(NFeEpecTest, ANoteSentInEpecIsAuthorisedByTheLaterNormalSend) {
  NotaRomaneio(1, 10);
  Romaneios({10});
  servico_.SetModo("EPEC");
  driver_.OnShowModal<TF_eDoc>([](TF_eDoc& form) {
    form.ComboBoxMotivoContingencia->SetText("Sefaz do estado fora do ar");
    form.btnEnvia->Click();
    form.Close();
  });
  form_->gerenciarRomaneio();

  // The EPEC was registered at the national environment; the note waits in processing, taken out
  // of the service and sent alone once, as the manager does with an EPEC note.
  const std::string chave = Scalar("SELECT chave_acesso FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1").AsString();
  ASSERT_EQ(chave.size(), 44u);
  EXPECT_EQ(chave[34], '4');
  EXPECT_EQ(Situacao(1), "P") << servico_.Resposta(chave).xmotivo;
  EXPECT_EQ(Scalar("SELECT forma_emissao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1").AsInteger(), 4);
  EXPECT_EQ(servico_.Descartadas(), std::vector<std::string>{chave});
  EXPECT_EQ(servico_.Resposta(chave).situacao, "REGISTRADA") << servico_.Resposta(chave).xmotivo;
  EXPECT_EQ(servico_.Resposta(chave).cstat, "124");
  EXPECT_TRUE(LogContem("NFe emitida em Contingência EPEC"));
  const std::filesystem::path evento = dir_.Path() / "edoc" / (chave + "-110140-01-procEventoNFe.xml");
  ASSERT_TRUE(std::filesystem::exists(evento)) << evento;
  std::ifstream arquivo(evento);
  const std::string xml((std::istreambuf_iterator<char>(arquivo)), {});
  EXPECT_EQ(services::EsquemaXml::De(services::PastaEsquemasNFe() + "/procEPEC_v1.00.xsd").Valida(xml), "");
  pugi::xml_document documento;
  documento.load_string(xml.c_str());
  const pugi::xml_node inf = documento.child("procEventoNFe").child("evento").child("infEvento");
  EXPECT_EQ(std::string(inf.child_value("cOrgao")), "91");
  EXPECT_EQ(std::string(documento.child("procEventoNFe").child("retEvento").child("infEvento").child_value("cStat")),
            "136");

  // Back in the normal mode the banner counts the note, and the EPEC list sends it to the state's
  // authority, which authorises it with its EPEC.
  std::string banner;
  bool bannerVisivel = false;
  driver_.ExpectMessage("Deseja realmente mudar o Modo de Transmissão?", mrYes);
  driver_.ExpectMessageContaining("Modo de Emissão alterado com sucesso para Normal", mrOk);
  driver_.OnShowModal<TF_eDocContingenciaEPEC>([](TF_eDocContingenciaEPEC& lista) {
    EXPECT_EQ(lista.Q_Nota.RecordCount(), 1);
    lista.B_Transmitir->Click();
    lista.Close();
  });
  driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
    form.comboModo->SetItemIndex(0);
    form.comboModoCloseUp(form.comboModo);
    form.TrataIndicadoresContingencia(form.formaEmissaoNFe());
    banner = form.lblTextoDocumentosPendentes->Caption;
    bannerVisivel = form.pnlAlerta->Visible;
    form.btnContingencia->Click();
    form.Close();
  });
  Romaneios({10});
  form_->gerenciarRomaneio();
  EXPECT_TRUE(bannerVisivel);
  EXPECT_EQ(banner, "Documentos em Contingência não Autorizados: 1 (Transmitir)");
  EXPECT_EQ(Situacao(1), "A") << servico_.Resposta(chave).xmotivo;
  EXPECT_FALSE(Scalar("SELECT numero_protocolo FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1").AsString().empty());
  EXPECT_NE(Scalar("SELECT arquivo_nfe FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1").AsString().find(
                "<tpEmis>4</tpEmis>"),
            std::string::npos);
}

}  // namespace
}  // namespace korva::test
