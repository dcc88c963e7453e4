// The point-of-sale setup of the manager: the settings of a company's document service, the
// login cookie, the service status and the coupon log.
#include "edoc/pdv/conexao_pdv.h"
#include "pdv_fixture.h"
#include "platform/base/exceptions.h"

namespace korva::test {
namespace {

using edoc::TOrigemEnvio_Log;
using edoc::TTipoConexao;

class PdvParametrosTest : public PdvFixture {
 protected:
  // The column text is pasted into the SELECT as it is, so a caller may pass an expression.
  // NVL(log_operacao_venda, '-') makes a NULL log show as "-".
  std::string Log(const char* coluna, double id) {
    return Scalar(std::string("SELECT ") + coluna + " FROM korva_pdv.cupom WHERE id_cupom = " +
                  std::to_string(static_cast<long long>(id)))
        .AsString();
  }
};

// Company 99 has no parameters row. The call returns without throwing, and the address, delimiter
// and origin stay as the fixture's own setup left them, even though another origin was passed.
TEST_F(PdvParametrosTest, ACompanyWithoutSettingsChangesNothing) {
  const std::string antes = form_->edoc.ServerURL();
  form_->setarParametrosEDocNFCe(99, TTipoConexao::tcDBE, 0, TOrigemEnvio_Log::oeGerenciadoreDOC);
  EXPECT_EQ(form_->edoc.ServerURL(), antes);
  EXPECT_EQ(form_->edoc.delimitador(), "|");
  EXPECT_EQ(form_->fOrigemEnvioNota, TOrigemEnvio_Log::oePDV);
}

TEST_F(PdvParametrosTest, EachMissingSettingIsNamed) {
  const std::vector<std::pair<const char*, const char*>> casos = {
      {"edoc_host", "Atenção! Host não configurado!"},       {"edoc_porta", "Atenção! Porta não configurada!"},
      {"edoc_grupo", "Atenção! Grupo não configurado!"},     {"edoc_usuario", "Atenção! Usuario não configurado!"},
      {"edoc_senha", "Atenção! Senha não configurada!"},     {"edoc_delimitador", "Atenção! Delimitador não configurado!"},
  };
  for (const auto& [coluna, mensagem] : casos) {
    // Two blanks, not NULL, show that a setting made of spaces counts as missing.
    Execute(std::string("UPDATE korva_pdv.parametros SET ") + coluna + " = '  '");
    try {
      form_->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 1, TOrigemEnvio_Log::oePDV);
      // Reached when nothing was thrown; the column names the failing case and the loop goes on.
      ADD_FAILURE() << coluna;
    } catch (const Exception& erro) {
      EXPECT_EQ(std::string(erro.what()), mensagem);
    }
    // Fills the column again so that the next round has one blank setting. With two of them blank,
    // the message could name the earlier one.
    Execute(std::string("UPDATE korva_pdv.parametros SET ") + coluna + " = '1'");
  }
}

TEST_F(PdvParametrosTest, ThePasswordGoesIntoTheCookieAsStored) {
  // Both & and ; are separators in the cookie line, and the password must still arrive unescaped.
  // The last ; in the expected text closes the line and is not part of the password.
  Execute("UPDATE korva_pdv.parametros SET edoc_senha = 'a&b;c'");
  // The fixture has already read the parameters once, so they must be read again for the new
  // password to count.
  form_->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 1, TOrigemEnvio_Log::oePDV);
  // Called for the request it sends; its status is not looked at.
  form_->ConsultarStatusNFCe(nullptr);
  EXPECT_EQ(service_.Requests().back().Header("Cookie"),
            "ManagerAPIWeb=cnpj=11222333000181&grupo=KorvaDemo&usuario=demonstracao&senha=a&b;c;");
}

TEST_F(PdvParametrosTest, TheStatusReadsTheServiceModeAndLogsTheAnswer) {
  service_.SetModo("FSDA");
  const edoc::TStatusNFCe status = form_->ConsultarStatusNFCe(fita_);
  EXPECT_EQ(status.Ambiente, "Homologação");
  EXPECT_EQ(status.Modo, 1);
  EXPECT_EQ(status.SitSefaz, "Serviço em Operação");
  // The announcement takes the first tape line and the service's raw answer the second, so the
  // order of the two is checked as well.
  EXPECT_EQ(Fita().at(0), "Consultando Status do Serviço...");
  EXPECT_NE(Fita().at(1).find("MODOATUAL=FSDA"), std::string::npos);
  // The NF-e status through the point of sale's parameters names EPEC as 4.
  service_.SetModo("EPEC");
  EXPECT_EQ(form_->ConsultarStatusNFe(nullptr).Modo, 4);
}

TEST_F(PdvParametrosTest, TheContingencyReasonsAreAppendedWithNoneChosen) {
  TComboBox* combo = CreateOwned<TComboBox>(*form_);
  combo->Items.Add("Outro motivo");
  // Choosing an item beforehand makes the -1 below meaningful: loading the reasons keeps the items
  // already there but drops the choice.
  combo->SetItemIndex(0);
  form_->CarregarMotivosContingenciaNFCe(combo);
  EXPECT_EQ(combo->Items.Lines(), (std::vector<std::string>{"Outro motivo", "Sem comunicação com a SEFAZ",
                                                             "Queda da internet do estabelecimento"}));
  EXPECT_EQ(combo->ItemIndex(), -1);
}

TEST_F(PdvParametrosTest, WhereTheCouponLogGoes) {
  // The point of sale without a tape: the line itself, as the last line of the send.
  form_->RegistrarLogNFCe("Enviando arquivo...", nullptr, kCupomDinheiro);
  // Without a tape the text goes to log_operacao_envio, and log_operacao_venda stays NULL.
  EXPECT_EQ(Log("log_operacao_envio", kCupomDinheiro), "Enviando arquivo...");
  EXPECT_EQ(Log("NVL(log_operacao_venda, '-')", kCupomDinheiro), "-");
  // With a tape: the tape's text as it stood before the new line.
  form_->RegistrarLogNFCe("primeira", fita_, kCupomDinheiro);
  // The tape was still empty when "primeira" came in, so nothing was there to store.
  EXPECT_EQ(Log("NVL(log_operacao_venda, '-')", kCupomDinheiro), "-");
  form_->RegistrarLogNFCe("segunda", fita_, kCupomDinheiro);
  // The log runs one line behind the tape: after "segunda" is shown, the coupon holds just
  // "primeira", with its three blanks and line end.
  EXPECT_EQ(Log("log_operacao_venda", kCupomDinheiro), "   primeira\r\n");
  EXPECT_EQ(Fita(), (std::vector<std::string>{"primeira", "segunda"}));
  // Coupon 0 stores nothing.
  form_->RegistrarLogNFCe("solta", fita_, 0);
  // By now the tape held two lines before "solta"; had this call stored anything for the coupon,
  // "segunda" would be in the log too.
  EXPECT_EQ(Log("log_operacao_venda", kCupomDinheiro), "   primeira\r\n");
}

TEST_F(PdvParametrosTest, TheManagerStoresItsTapeOnlyWhenAskedTo) {
  // Switches the origin from point of sale to manager, under which the same log calls no longer
  // write to the coupon.
  form_->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 1, TOrigemEnvio_Log::oeGerenciadoreDOC);
  // A known text in the column shows whether later calls leave it, replace it or append to it.
  Execute("UPDATE korva_pdv.cupom SET log_operacao_venda = 'venda' WHERE id_cupom = 1001");
  form_->RegistrarLogNFCe("no gerenciador", fita_, kCupomDinheiro);
  form_->RegistrarLogNFCe("no gerenciador", nullptr, kCupomDinheiro);
  EXPECT_EQ(Log("log_operacao_venda", kCupomDinheiro), "venda");
  EXPECT_EQ(Log("NVL(log_operacao_envio, '-')", kCupomDinheiro), "-");
  // "Gravar" appends the tape to what the coupon had, and is not shown.
  form_->RegistrarLogNFCe("Gravar", fita_, kCupomDinheiro);
  // The old text, a line end, then the whole tape: "venda" and the one line shown before "Gravar".
  EXPECT_EQ(Log("log_operacao_venda", kCupomDinheiro), "venda\r\n   no gerenciador\r\n");
  EXPECT_EQ(Fita(), std::vector<std::string>{"no gerenciador"});
}

TEST_F(PdvParametrosTest, WithoutThePointOfSaleConnectionTheOperationsSaySo) {
  // Takes away the shared connection while the fixture's database stays open, so the error comes
  // from the missing session.
  edoc::Global_Library().DBXConnection.Detach();
  try {
    form_->EnviarNFCe(kCupomDinheiro, fita_, edoc::TFormaEmissao{}, edoc::TTipoEnvioNFCe::teNFCE);
    ADD_FAILURE();
  } catch (const Exception& erro) {
    EXPECT_EQ(std::string(erro.what()), "A conexão do ponto de venda não está aberta.");
  }
  // Puts the connection back as the constructor left it, before the destructor frees the form and
  // detaches.
  edoc::Global_Library().DBXConnection.Adopt(database_->Handle());
}

}  // namespace
}  // namespace korva::test
