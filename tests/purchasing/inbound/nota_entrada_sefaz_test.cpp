// The check of a typed NF-e access key against SEFAZ on the inbound-invoice detail: when it
// applies, the synchronisation request to the electronic-document service and its answers.
#include "nota_entrada_fixture.h"

#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "support/fakes/document_service_fake.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Novo;

class NotaEntradaSefazTest : public NotaEntradaFixture {
 protected:
  NotaEntradaSefazTest() {
    Execute("UPDATE korva_fis.empresa SET cgc = '12.345.678/0001-95' WHERE codigo_empresa = 1");
    Execute("INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, consulta_chave_acesso_sefaz) VALUES (1, 1)");
    Execute("INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico) "
            "VALUES (55, '55', 'NF-e', 1)");
    Execute("UPDATE korva_mat.categoria_nota_entrada SET id_modelo_documento_efd = 55 WHERE sequencial_categoria_entrada = 1");
    Execute("INSERT INTO korva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, xml_usuario, xml_senha, "
            "edoc_delimitador) VALUES (1, '127.0.0.1', '" + std::to_string(servico_.Port()) + "', 'G', 'U', 'S', '|')");
  }
  DocumentServiceFake servico_;
};

TEST_F(NotaEntradaSefazTest, PainelSoParaNovaNFeESincronizacaoPeloServico) {
  Mostra();
  driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Novo>([this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    EXPECT_FALSE(detalhe.PnConsultaChaveAcesso->Visible);
    detalhe.MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(1);
    detalhe.DBEdit28Exit(detalhe.DBEdit28);
    EXPECT_TRUE(detalhe.DBEditChaveAcesso->Enabled);
    detalhe.ExibePainelConsultaSefaz();
    EXPECT_TRUE(detalhe.PnConsultaChaveAcesso->Visible);
    EXPECT_TRUE(detalhe.TimerSefaz->Enabled);

    servico_.SetResposta("envia", "656|Rejeição: Consumo Indevido");
    detalhe.SBConsultaSEFAZClick(detalhe.btnConsultaSefaz);
    EXPECT_EQ(detalhe.lblResultadoSefaz->Caption, "Consumo indevido, tente mais tarde.");
    EXPECT_EQ(detalhe.ErroChaveAcessoSefaz, "NÃO LOCALIZADA");
    ASSERT_FALSE(servico_.Requests().empty());
    EXPECT_EQ(servico_.Requests().back().path, "/ManagerAPIWeb/nfe/envia");
    EXPECT_NE(servico_.Requests().back().Header("Cookie").find("ManagerAPIWeb=cnpj=12345678000195&grupo=G&usuario=U"),
              std::string::npos);

    servico_.SetResposta("envia", "EXCEPTION,EspdAPIWebAuthenticationException,Usuário inválido");
    detalhe.SBConsultaSEFAZClick(detalhe.btnConsultaSefaz);
    EXPECT_EQ(detalhe.lblResultadoSefaz->Caption, "Usuário inválido");
    EXPECT_TRUE(detalhe.imgSefazInvalida->Visible);

    Execute("UPDATE korva_nfe.parametros SET xml_host = NULL");
    EXPECT_THROW(detalhe.SBConsultaSEFAZClick(detalhe.btnConsultaSefaz), Exception);
    EXPECT_EQ(detalhe.lblResultadoSefaz->Caption, "Atenção! Host não configurado!");
    EXPECT_TRUE(detalhe.TimerSefaz->Enabled);
    detalhe.MainTable->Cancel();
    detalhe.B_Sair->Click();
  });
  form_->B_Novo->Click();
}

}  // namespace
}  // namespace korva::test
