// The run's other paths: the order list before invoicing (configuration 'P'), from which the
// user invoices or leaves, and the advance invoicing of container load lists through the choice
// of the note issued in advance.
#include "faturamento_fixture.h"
#include "frame/search/pesquisa_global5.h"
#include "invoicing/faturamento/f_faturamento_antecipado_container.h"
#include "invoicing/faturamento/f_faturamento_consulta_pedidos.h"
#include "platform/base/datetime.h"

namespace korva::test {
namespace {

using invoicing::TF_Faturamento_Consulta_Pedidos;
using invoicing::TF_FaturamentoAntecipadoContainer;

constexpr const char* kConfirma = "Confirma a geração do Faturamento ?";
constexpr const char* kConcluido = "Processamento Concluído!";

class ListaDePedidosTest : public FaturamentoFixture {
 protected:
  ListaDePedidosTest() { Execute("UPDATE korva.config_korva SET forma_faturamento = 'P'"); }
  std::vector<std::string> Situacoes(TF_Faturamento_Consulta_Pedidos& lista) {
    std::vector<std::string> situacoes;
    data::Query& q = lista.Q_Pedidos;
    for (q.First(); !q.Eof(); q.Next())
      situacoes.push_back(q.FieldByName("SEQUENCIAL_PEDIDO").AsString() + " " + q.FieldByName("SITUACAO").AsString());
    return situacoes;
  }
};

TEST_F(ListaDePedidosTest, ListaOsPedidosDoMestreEDosFilhosEFaturaDoProprioBotao) {
  Romaneio({.romaneio = 10}, "AE");
  Romaneio({.romaneio = 11, .mestre = 10}, "A");
  Mostra();
  TodosEstados();
  Marca({10});
  driver_.ExpectMessage(kConfirma, mrYes).ExpectMessage(kConcluido, mrOk);
  driver_.OnShowModal<TF_Faturamento_Consulta_Pedidos>([this](TF_Faturamento_Consulta_Pedidos& lista) {
    EXPECT_EQ(Situacoes(lista), (std::vector<std::string>{"100 Aprovado", "101 ", "102 Aprovado"}));
    lista.b_faturar->Click();
    EXPECT_EQ(Situacoes(lista), (std::vector<std::string>{"100 Faturado", "101 ", "102 Faturado"}));
  });
  form_->b_faturar->Click();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 2);
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(ListaDePedidosTest, SairNaoFaturaEUmaVerificacaoQueParaMantemALista) {
  Romaneio({.romaneio = 1});
  Execute("UPDATE korva_ven.parametros SET fechamento_frete_faturamento = 1");
  Execute("UPDATE korva_ven.romaneio SET frete = 'E', codigo_modalidade_frete = 0");
  Mostra();
  TodosEstados();
  Marca({1});
  driver_.ExpectMessage("ATENÇÃO! Valor do Frete não informado no Romaneio.", mrOk);
  driver_.OnShowModal<TF_Faturamento_Consulta_Pedidos>([](TF_Faturamento_Consulta_Pedidos& lista) {
    lista.b_faturar->Click();
    EXPECT_TRUE(lista.Visible);  // the run stopped: the list stays open
    lista.B_Sair->Click();
  });
  form_->b_faturar->Click();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 0);
  EXPECT_TRUE(erros_.messages.empty());
}

class AntecipadoTest : public FaturamentoFixture {
 protected:
  AntecipadoTest() {
    pesquisa_ = CreateForm<TF_PesquisaGlobal5>();
    F_PesquisaGlobal5 = pesquisa_.get();
    Romaneio({.romaneio = 1}, "AA");
    Execute("UPDATE korva_ven.pedido SET codigo_cliente = 7");
    Execute("INSERT INTO korva_ven.container (id_container, sequencial_pedido, faturamento_antecipado) VALUES (1, 100, 1)");
    NotaAntecipada(900, 5001, 7, "A", 1, 2);   // eligible
    NotaAntecipada(901, 5002, 7, "D", 3, 10);  // eligible: typed in contingency, older
    NotaAntecipada(902, 5003, 7, "C", 1, 1);   // cancelled
    NotaAntecipada(903, 5004, 8, "A", 1, 1);   // another customer
    NotaAntecipada(904, 5005, 7, "A", 1, 1);   // already tied
    Execute("UPDATE korva_mat.nota_saida SET sequencial_pedido_faturado = 55 WHERE sequencial_nota_saida = 904");
  }
  ~AntecipadoTest() override { F_PesquisaGlobal5 = nullptr; }

  void NotaAntecipada(int nota, int numero, int cliente, const std::string& situacao, int forma, int dias) {
    const std::string n = std::to_string(nota);
    Execute("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao) VALUES (" + n +
            ", 1, '" + situacao + "', " + std::to_string(forma) + ")");
    Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, codigo_cliente, origem, "
            "situacao, data_saida, id_nota_fiscal) VALUES (" + n + ", 1, " + std::to_string(numero) + ", " +
            std::to_string(cliente) + ", 'A', 'I', TRUNC(SYSDATE) - " + std::to_string(dias) + ", " + n + ")");
  }
  void Fatura() {
    Mostra();
    TodosEstados();
    Marca({1});
    form_->b_faturar->Click();
  }

  Owned<TF_PesquisaGlobal5> pesquisa_;
};

TEST_F(AntecipadoTest, NotaDigitadaEConfirmadaAmarraORomaneio) {
  driver_.OnShowModal<TF_FaturamentoAntecipadoContainer>([](TF_FaturamentoAntecipadoContainer& f) {
    EXPECT_EQ(f.txtEmpresa->Caption, "(01) Korva Carnes");
    f.TypeText(f.edtNotaFiscal, "5001");
    f.B_Confirma->Click();
    EXPECT_EQ(f.txtNotaFiscal->Caption, "5001-16/03/2026");
  });
  Fatura();
  EXPECT_EQ(Scalar("SELECT sequencial_pedido_faturado FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 900").AsInteger(),
            100);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE situacao = 'F'"), 2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 5);  // no note generated
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(AntecipadoTest, NotasQueNaoPodemSerEscolhidasNaoSaoLocalizadas) {
  for (const char* numero : {"5003", "5004", "5005", ""}) {
    SCOPED_TRACE(numero);
    driver_.ExpectMessage("ATENÇÃO! Nota Fiscal não localizada. Por favor verifique.", mrOk)
        .ExpectMessage("ATENÇÃO! Nota Fiscal Antecipada não informada. O Faturamento será abortado.", mrOk);
    driver_.OnShowModal<TF_FaturamentoAntecipadoContainer>([numero](TF_FaturamentoAntecipadoContainer& f) {
      f.TypeText(f.edtNotaFiscal, "5001");
      f.SetActiveControl(f.edtDataInicial);
      f.TypeText(f.edtNotaFiscal, numero);
      f.B_Confirma->Click();
      EXPECT_EQ(f.SequencialNotaFiscalAntecipada, 0);
      EXPECT_EQ(f.edtNotaFiscal->Text(), "");
    });
    Fatura();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE situacao = 'F'"), 0);
  }
}

TEST_F(AntecipadoTest, PesquisaPeloPeriodoOuSemEle) {
  // Period checked without dates: the search is refused.
  driver_.ExpectMessage("ATENÇÃO! É necessário preencher a Data Inicial e a Data Final. Por favor verifique.", mrOk);
  std::vector<std::vector<std::string>> listas;
  auto lista = [&listas](TF_PesquisaGlobal5& p) {
    std::vector<std::string> notas;
    for (p.Query.First(); !p.Query.Eof(); p.Query.Next()) notas.push_back(p.Query.FieldByName("Nota Saída").AsString());
    listas.push_back(notas);
    p.Query.First();
    p.B_OK->Click();
  };
  driver_.OnShowModal<TF_PesquisaGlobal5>(lista);
  driver_.OnShowModal<TF_FaturamentoAntecipadoContainer>([](TF_FaturamentoAntecipadoContainer& f) {
    f.btnNotaFiscal->Click();
    f.edtDataInicial->SetDate(EncodeDate(2026, 3, 15));
    f.edtDataFinal->SetDate(EncodeDate(2026, 3, 18));
    f.btnNotaFiscal->Click();  // only the note of the 16th, the newest first
    EXPECT_EQ(f.SequencialNotaFiscalAntecipada, 900);
    f.ckbPeriodo->SetChecked(false);
    EXPECT_TRUE(f.edtDataInicial->ReadOnly);
    EXPECT_EQ(f.edtDataInicial->Text(), "");
    f.SetActiveControl(f.edtNotaFiscal);
    f.PressKey(VK_F3);  // from the number edit: notes of any date
    f.B_Sair->Click();
  });
  Fatura();
  ASSERT_EQ(listas.size(), 2u);
  EXPECT_EQ(listas[0], (std::vector<std::string>{"5001"}));
  EXPECT_EQ(listas[1], (std::vector<std::string>{"5001", "5002"}));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE situacao = 'F'"), 0);  // "Sair" invoices nothing
}

}  // namespace
}  // namespace korva::test
