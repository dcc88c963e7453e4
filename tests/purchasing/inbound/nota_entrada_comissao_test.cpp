// The commission and freight closings of the inbound-invoice header: the searches list only the
// supplier's closed closings held by no other invoice, the exits refuse the rest, and typing the
// supplier code again drops the closing.
#include "nota_entrada_fixture.h"

#include "frame/search/pesquisa_global5.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Novo;

// The sales closing starts on 01/03/2026 at 10:00. Representative 1 is the entity of supplier 10:
// closing 1 closed on 05/03, closing 2 closed on 01/03 at 08:00 (the start's day, before its
// moment), closing 3 closed and held by invoice 2, closing 4 never closed; representative 2
// (entity 101, supplier 11) has closing 5.
// The purchase closing starts on 01/03/2026: for entity 100, closing 10 (commission), 11
// (freight), 12 (commission of a species that writes its own payable), 13 (commission with a
// payable), 14 (commission typed closed); closing 15 of entity 101.
class NotaEntradaComissaoTest : public NotaEntradaFixture {
 protected:
  NotaEntradaComissaoTest() : pesquisa_(CreateForm<TF_PesquisaGlobal5>()) {
    F_PesquisaGlobal5 = pesquisa_.get();
    for (const char* sql : {
             "UPDATE korva.config_korva SET inicio_fechamento_comissao = TO_DATE('01/03/2026 10:00', "
             "'DD/MM/YYYY HH24:MI'), ini_fechamento_comissao_compra = TO_DATE('01/03/2026', 'DD/MM/YYYY')",
             "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (101, 'OUTRO', 1)",
             "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, id_entidade, situacao) "
             "VALUES (11, 'OUTRO', '44.444.444/0001-44', 'SC', 101, 'A')",
             "INSERT INTO korva_fin.representante (codigo_representante, razao_social, nome_fantasia, id_entidade) "
             "VALUES (1, 'REPRESENTANTE', 'REP', 100)",
             "INSERT INTO korva_fin.representante (codigo_representante, razao_social, nome_fantasia, id_entidade) "
             "VALUES (2, 'OUTRO REP', 'OUTRO', 101)",
             "INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_representante, valor, "
             "data_criacao, id_historico_calculo_comissao) VALUES (1, 1, 50, TO_DATE('05/03/2026', 'DD/MM/YYYY'), 9)",
             "INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_representante, valor, "
             "data_criacao, id_historico_calculo_comissao) VALUES (2, 1, 60, TO_DATE('01/03/2026 08:00', "
             "'DD/MM/YYYY HH24:MI'), 9)",
             "INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_representante, valor, "
             "data_criacao, id_historico_calculo_comissao) VALUES (3, 1, 70, TO_DATE('06/03/2026', 'DD/MM/YYYY'), 9)",
             "INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_representante, valor, "
             "data_criacao) VALUES (4, 1, 80, TO_DATE('06/03/2026', 'DD/MM/YYYY'))",
             "INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_representante, valor, "
             "data_criacao, id_historico_calculo_comissao) VALUES (5, 2, 90, TO_DATE('06/03/2026', 'DD/MM/YYYY'), 9)",
             "INSERT INTO korva_fin.especie_comissao (id_especie_comissao, sequencial_especie_comissao, gerar_titulo) "
             "VALUES (1, 1, 0)",
             "INSERT INTO korva_fin.especie_comissao (id_especie_comissao, sequencial_especie_comissao, gerar_titulo) "
             "VALUES (2, 2, 1)",
         })
      Execute(sql);
    const struct {
      int id, entidade;
      const char* tipo;
      int especie;
      const char* titulo;
      const char* historico;
      const char* origem;
    } fechamentos[] = {{10, 100, "CG", 1, "NULL", "4", "NULL"}, {11, 100, "FG", 1, "NULL", "4", "NULL"},
                       {12, 100, "CG", 2, "NULL", "4", "NULL"}, {13, 100, "CG", 1, "77", "4", "NULL"},
                       {14, 100, "CG", 1, "NULL", "NULL", "'E'"}, {15, 101, "CG", 1, "NULL", "4", "NULL"}};
    for (const auto& f : fechamentos)
      Execute("INSERT INTO korva_ven.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, valor, tipo, "
              "sequencial_especie_comissao, sequencial_titulo_pagar, data_criacao, id_historico_comissao_entidade, "
              "origem) VALUES (" + std::to_string(f.id) + ", " + std::to_string(f.entidade) + ", 10, '" + f.tipo +
              "', " + std::to_string(f.especie) + ", " + f.titulo + ", TO_DATE('02/03/2026', 'DD/MM/YYYY'), " +
              f.historico + ", " + f.origem + ")");
    Nota({.sequencial = 1});
    Nota({.sequencial = 2});
    Execute("UPDATE korva_mat.nota_entrada SET id_conta_corrente_agente = 3 WHERE sequencial_nota_entrada = 2");
  }
  ~NotaEntradaComissaoTest() override { F_PesquisaGlobal5 = nullptr; }

  // The keys the next search lists, then cancelled.
  std::set<int> Listados(TSpeedButton* botao) {
    std::set<int> chaves;
    driver_.OnShowModal<TF_PesquisaGlobal5>([&chaves](TF_PesquisaGlobal5& f) {
      for (f.Query.First(); !f.Query.Eof(); f.Query.Next())
        chaves.insert(f.Query.FieldByName("Código Fechamento Comissão").AsInteger());
      f.B_Cancela->Click();
    });
    botao->Click();
    return chaves;
  }

  Owned<TF_PesquisaGlobal5> pesquisa_;
};

TEST_F(NotaEntradaComissaoTest, FechamentoDeComissaoDeVenda) {
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::DataSet& nota = *d.MainTable;
    nota.Edit();
    d.valida_comissao = true;
    d.PnlContaCorrente->Visible = true;
    // Closing 2 lists (the start's day) but is refused by the exit (before its moment).
    EXPECT_EQ(Listados(d.SbtContaCorrente), (std::set<int>{1, 2}));
    const struct {
      int fechamento;
      const char* mensagem;
    } casos[] = {{1, nullptr},
                 {2, "Comissão de Fechamento inválida ou não foi fechada a comissão!"},
                 {3, "Comissão de Fechamento inválida ou não foi fechada a comissão!"},
                 {4, "Comissão de Fechamento inválida ou não foi fechada a comissão!"},
                 {5, "Fornecedor informado na nota diferente do representante informado no fechamento da comissão!"}};
    for (const auto& caso : casos) {
      SCOPED_TRACE(caso.fechamento);
      nota.FieldByName("ID_CONTA_CORRENTE_AGENTE").SetAsInteger(caso.fechamento);
      if (caso.mensagem != nullptr) driver_.ExpectMessage(caso.mensagem, mrOk);
      d.DBContaCorrenteExit(d.DBContaCorrente);
      EXPECT_EQ(nota.FieldByName("ID_CONTA_CORRENTE_AGENTE").IsNull(), caso.mensagem != nullptr);
    }
    // The supplier typed again drops the closing; the CNPJ typed again does not.
    nota.FieldByName("ID_CONTA_CORRENTE_AGENTE").SetAsInteger(1);
    d.DBEdtCNPJPessoa->SetFocus();
    d.DBEdtCNPJPessoa->UserSetText("11.111.111/0001-11");
    EXPECT_EQ(nota.FieldByName("ID_CONTA_CORRENTE_AGENTE").AsInteger(), 1);
    d.DBEdit1->SetFocus();
    d.DBEdit1->UserSetText("11");
    EXPECT_TRUE(nota.FieldByName("ID_CONTA_CORRENTE_AGENTE").IsNull());
    // Without a supplier the button only warns.
    nota.FieldByName("CODIGO_FORNECEDOR").Clear();
    driver_.ExpectMessage("Informe o Fornecedor!", mrOk);
    d.SbtContaCorrente->Click();
    nota.Cancel();
    d.B_Sair->Click();
  });
  // The invoice that holds closing 3 still lists it.
  Altera(2, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    d.valida_comissao = true;
    d.PnlContaCorrente->Visible = true;
    EXPECT_EQ(Listados(d.SbtContaCorrente), (std::set<int>{1, 2, 3}));
    d.MainTable->Edit();
    d.DBContaCorrenteExit(d.DBContaCorrente);
    EXPECT_EQ(d.MainTable->FieldByName("ID_CONTA_CORRENTE_AGENTE").AsInteger(), 3);
    d.MainTable->Cancel();
    d.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

TEST_F(NotaEntradaComissaoTest, FechamentoDeComissaoOuFreteDeCompra) {
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::DataSet& nota = *d.MainTable;
    nota.Edit();
    d.valida_comissao_compra = true;
    d.Pnl_FechamentoComissaEntidade->Visible = true;
    EXPECT_EQ(Listados(d.b_comissaoentidade), (std::set<int>{10, 14}));
    nota.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").SetAsInteger(14);
    d.DBE_ComissaoEntidadeExit(d.DBE_ComissaoEntidade);
    EXPECT_EQ(nota.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").AsInteger(), 14);
    nota.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").SetAsInteger(15);
    driver_.ExpectMessage("Fornecedor informado na nota diferente da entidade informada no fechamento da comissão!",
                          mrOk);
    d.DBE_ComissaoEntidadeExit(d.DBE_ComissaoEntidade);
    EXPECT_TRUE(nota.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").IsNull());
    for (int recusado : {11, 12, 13}) {
      SCOPED_TRACE(recusado);
      nota.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").SetAsInteger(recusado);
      driver_.ExpectMessage("Código de Fechamento não Localizado!\rVerifique se a Comissão Compra foi fechada ou \r"
                            "Se este fechamento já foi relacionado a um outra Nota Entrada ou \r"
                            "Se está setado a Data de Início do Processo de Fechamento de Comissão de Compra no "
                            "Config do Sistema ou \r"
                            "Se a Espécie de Comissão de Fechamento está configurada para gerar título a pagar!",
                            mrOk);
      d.DBE_ComissaoEntidadeExit(d.DBE_ComissaoEntidade);
      EXPECT_TRUE(nota.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").IsNull());
    }
    // A freight category asks for freight closings.
    d.valida_comissao_compra = false;
    d.valida_fechamento_frete_compra = true;
    EXPECT_EQ(Listados(d.b_comissaoentidade), (std::set<int>{11}));
    nota.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").SetAsInteger(10);
    driver_.ExpectMessage("Código de Fechamento não Localizado!\rVerifique se o Frete Compra foi fechado ou \r"
                          "Se este fechamento já foi relacionado a um outra Nota Entrada ou \r"
                          "Se está setado a Data de Início do Processo de Fechamento de Frete Compra no Config do "
                          "Sistema ou \r"
                          "Se a Espécie de Comissão de Fechamento está configurada para gerar título a pagar!",
                          mrOk);
    d.DBE_ComissaoEntidadeExit(d.DBE_ComissaoEntidade);
    nota.Cancel();
    d.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

}  // namespace
}  // namespace korva::test
