// "Documentos": the duplicatas through the configured layout, the boletos, the voucher and the
// summary of the selected notes, after the remittance type of the company's boleto account.
#include "edoc/lifecycle/manager_fixture.h"
#include "frame/print_forms/preview.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;

class EdocDocumentosTest : public ManagerFixture {
 protected:
  EdocDocumentosTest() {
    NotaRomaneio(1, 10, "A");
    Execute("UPDATE korva_nfe.nota_fiscal SET numero_documento = 1, serie = 1, chave_acesso = '" + Chave(1, 1) + "'");
    Execute("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (9, 'Cliente Nove')");
    Execute("UPDATE korva_mat.nota_saida SET id_nota_fiscal = 1, codigo_cliente = 9, nota_saida = 1");
  }
  // The receivable's bank account sends its boletos through the registration service.
  void ContaRegistrada(const std::string& remessa) {
    Execute("INSERT INTO korva_fin.banco (codigo_banco, nome, sequencial_conta_corrente) VALUES (237, 'Bradesco', 10)");
    Execute("INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito_conta, tipo_remessa) "
            "VALUES (10, '12345', '6', '" + remessa + "')");
    Execute("UPDATE korva_fin.titulo_receber SET codigo_banco = 237");
  }
  // A receivable of the note in a collection species of the kind ('CA' duplicatas, 'CO' boletos).
  void Titulo(const std::string& tipo, bool baixado) {
    Execute("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo) VALUES (1, '" + tipo + "')");
    Execute(std::string("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, id_especie_cobranca, "
                        "data_baixa) VALUES (1, 1, ") + (baixado ? "SYSDATE" : "NULL") + ")");
    Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
            "VALUES (1, 1)");
  }
  void Documentos() {
    driver_.OnShowModal<TF_Preview>([this](TF_Preview& preview) {
      ++previews_;
      preview.Close();
    });
    driver_.OnShowModal<TF_eDoc>([](TF_eDoc& form) {
      form.btnDocumentos->Click();
      form.Close();
    });
    form_->gerenciarNFe(1);
  }

  int previews_ = 0;
};

TEST_F(EdocDocumentosTest, AnUnacceptedDuplicataLayoutIsRefusedAndPrintsNothing) {
  Titulo("CA", false);
  Execute("UPDATE korva.config_korva SET imprime_duplicata = 'XPTO'");
  driver_.ExpectMessage("Layout de Duplicata (XPTO) não homologado para o eDoc! Verifique os parametros de configuração "
                        "do sistema.",
                        mrOk);
  Documentos();
  EXPECT_EQ(previews_, 0);
}

TEST_F(EdocDocumentosTest, TheStandardLayoutPreviewsTheDuplicatasThenTheSummary) {
  Titulo("CA", false);
  Execute("UPDATE korva.config_korva SET imprime_duplicata = 'padrao'");  // any letter case
  Documentos();
  EXPECT_EQ(previews_, 2);  // the duplicatas, then the summary of the notes
}

TEST_F(EdocDocumentosTest, SettledReceivablesAreNotPrintedAgainAsBoletos) {
  Titulo("CO", true);
  driver_.ExpectMessage("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no "
                        "programa de Títulos a Receber.",
                        mrOk);
  Documentos();
  EXPECT_EQ(previews_, 1);  // the summary
}

TEST_F(EdocDocumentosTest, ARegisteredRemittanceGoesToTheBoletoRegistrationOnly) {
  Titulo("CO", false);
  ContaRegistrada("PM");
  ExceptionRecorder erros;
  Documentos();
  EXPECT_EQ(erros.messages, (std::vector<std::string>{"Registro de boletos no PlugBoleto não disponível."}));
  EXPECT_EQ(previews_, 0);
}

}  // namespace
}  // namespace korva::test
