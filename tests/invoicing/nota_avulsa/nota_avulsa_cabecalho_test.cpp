// The manual-invoice header around its note: the panels its category asks for, page changes
// that store the note, the receivables the payment condition gives, the prompt on closing, the
// tax lines generated and typed, closing with divergences and the freight spread.
#include "nota_avulsa_fixture.h"
#include "support/dialog_lock_watch.h"
#include "support/other_clerk.h"

namespace korva::test {
namespace {

using invoicing::TF_Nota_Avulsa_Detalhe;

// Drives the manual-invoice header modally over a test database and checks both the open form and
// the stored rows. A test lays down rows, shows the list with Mostra and hands a function to
// NaNota or NaNovaNota, which runs while the header is open. A dialog's expected text and answer
// are queued in driver_ before the click or page change that raises it, so the order of those
// calls is the order of the dialogs. The header and the list share the dataset Q_Nota_Saida, which
// is why field values can be read during the modal call. Final checks query the tables after the
// header has closed, so they see what was really written.
class NotaAvulsaCabecalhoTest : public NotaAvulsaFixture {
 protected:
  // Runs before the body of each test, so a test that updates korva_ven.parametros again, for
  // instance with utiliza_nfe = 0, changes a row that already carries species NFe and series 1.
  NotaAvulsaCabecalhoTest() {
    Execute("INSERT INTO korva.config_korva (moeda_nacional) VALUES ('1')");
    Execute("UPDATE korva_ven.parametros SET especie = 'NFe', serie = '1' WHERE codigo_empresa = 1");
  }
  // The text is pasted as it stands after SET, so it must be one or more complete assignments,
  // with quotes around strings as in sub_operacao = 'EXP'. Category 1 must already exist: an
  // UPDATE that matches no row changes nothing and raises no error.
  void Categoria(const std::string& valores) {
    Execute("UPDATE korva_ven.categoria_pedido SET " + valores + " WHERE sequencial_categoria_pedido = 1");
  }
  // A line of note 1 with its value.
  void Linha(int chave, double valor) {
    // Quantity is fixed at 1, so the unit value and the total are the same number. The lines carry
    // nature 6101 and ICMS 12, and tests that generate tax lines insert a nature with that same
    // code. The key also gives the order in which the freight test reads the lines back.
    Execute("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, "
            "quantidade, valor_unitario, valor_total, icms, codigo_natureza_operacao) VALUES (" +
            std::to_string(chave) + ", 1, 1, " + std::to_string(valor) + ", " + std::to_string(valor) + ", 12, 6101)");
  }
  // Receivables need a species and a commitment to be listed.
  void EspecieEEmpenho() {
    Execute("INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie) VALUES (1, 'DUP')");
    Execute("INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, tipo) VALUES (1, 'R')");
    Execute("INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo) "
            "VALUES (3, 'Vendas', 1, 1)");
  }
  // Condition 4 has two instalments, at 30 and 60 days. A test links it by setting
  // sequencial_condicao_pagamento = 4 on the note; a note of 1234.50 then gives two receivables of
  // 617.25.
  void CondicaoDeDuasParcelas() {
    Execute("INSERT INTO korva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, "
            "descricao) VALUES (4, '30/60', 'Trinta e sessenta')");
    Execute("INSERT INTO korva_ven.parcela_condicao (sequencial_condicao_pagamento, numero, dias) VALUES (4, 1, 30)");
    Execute("INSERT INTO korva_ven.parcela_condicao (sequencial_condicao_pagamento, numero, dias) VALUES (4, 2, 60)");
  }
};

// The category decides which panels and tabs show. Each case switches on one setting and checks
// all six controls, so a panel that shows for the wrong setting fails as well as one that is
// missing.
TEST_F(NotaAvulsaCabecalhoTest, PaineisEPaginasSeguemACategoria) {
  struct Caso {
    const char* categoria;
    // The cases are filled by position, so the order of these flags has to match the columns of
    // the table below.
    bool referencia, cupom, documentos, container, embarque, atividade;
    int altura;
  };
  // Each row expects a single visible control. The form is 700 high for the two cases that show
  // the reference or the fiscal coupon panel and 660 for the other four.
  const std::vector<Caso> casos = {
      {"nota_complemento = 1", true, false, false, false, false, false, 700},
      {"cupom_fiscal_referenciado = 1", false, true, false, false, false, false, 700},
      {"informar_ref_nfe = 1", false, false, true, false, false, false, 660},
      {"informar_os_terceiro = 1", false, false, false, true, false, false, 660},
      {"sub_operacao = 'EXP'", false, false, false, false, true, false, 660},
      {"nota_servico_eletronica = 1", false, false, false, false, false, true, 660},
  };
  Mostra();
  for (const Caso& caso : casos) {
    // Every setting is cleared before the next one is made. Without this the second case would
    // still have nota_complemento = 1 and show the reference panel beside the coupon panel.
    Execute("UPDATE korva_ven.categoria_pedido SET nota_complemento = 0, cupom_fiscal_referenciado = 0, "
            "informar_ref_nfe = 0, informar_os_terceiro = 0, sub_operacao = NULL, nota_servico_eletronica = 0");
    Categoria(caso.categoria);
    NaNovaNota([&](TF_Nota_Avulsa_Detalhe& d) {
      d.TypeText(d.DBEdit17, "1");
      // Taking the focus away makes the category field lose it, as when the user tabs on; the
      // panels are checked after that and not while the code is still being typed.
      d.SetActiveControl(nullptr);
      EXPECT_EQ(d.PainelNotaReferencia->Visible, caso.referencia) << caso.categoria;
      EXPECT_EQ(d.PainelCupomFiscal->Visible, caso.cupom) << caso.categoria;
      EXPECT_EQ(d.TabDocumentosReferenciados->TabVisible, caso.documentos) << caso.categoria;
      EXPECT_EQ(d.tbsContainer->TabVisible, caso.container) << caso.categoria;
      EXPECT_EQ(d.pnlEmbarque->Visible, caso.embarque) << caso.categoria;
      EXPECT_EQ(d.pnlAtividadeServico->Visible, caso.atividade) << caso.categoria;
      EXPECT_EQ(d.Height, caso.altura) << caso.categoria;
      // A complementary note also gets issue purpose 2, and the species of the note it refers to
      // starts as the note's own species.
      if (caso.referencia) {
        EXPECT_EQ(Campo("FINALIDADE_EMISSAO").AsString(), "2");
        EXPECT_EQ(Campo("ESPECIE_REFERENCIADA").AsString(), Campo("ESPECIE").AsString());
      }
      Abandona(d);
    });
  }
}

// With controlled numbering the number field is locked, unless the category says the NF-e was
// transmitted outside the system.
TEST_F(NotaAvulsaCabecalhoTest, CategoriaEmitidaForaDoSistemaDeixaDigitarONumeroSobNumeracaoControlada) {
  Execute("UPDATE korva_ven.parametros SET controla_numeracao_nota = 1");
  Nota({.nota = 1});
  Mostra();
  NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
    EXPECT_FALSE(d.DBEdit2->Enabled);
    // The category is changed in the table while the header is open, so the check above still sees
    // the old setting and the checks below the new one.
    Categoria("nfe_transmitida_fora_sistema = 1");
    // The focus enters and leaves the category field with nothing typed. Leaving it is enough for
    // the setting to be read again and for the number and access key fields to open.
    d.SetActiveControl(d.DBEdit17);
    d.SetActiveControl(nullptr);
    EXPECT_TRUE(d.DBEdit2->Enabled);
    EXPECT_TRUE(d.DBEditChaveAcesso->Enabled);
    EXPECT_EQ(d.DBEditChaveAcesso->Color, clWindow);
    d.B_Sair->Click();
  });
}

// Changing page needs a customer. Without one the page change is undone and nothing is stored;
// with customer 10 and category 1 the same change goes through and inserts the note.
TEST_F(NotaAvulsaCabecalhoTest, MudarDePaginaPedeOClienteEGravaANota) {
  Mostra();
  NaNovaNota([&](TF_Nota_Avulsa_Detalhe& d) {
    driver_.ExpectMessage("Cliente não informado, não é permitido mudar de aba antes de informar o cliente!", mrOk);
    d.PageControl1->SelectPage(d.TabSheetTrans);
    // The refusal has to put the user back on the first page, and the count of zero shows that no
    // half-filled note was inserted on the way.
    EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheet1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 0);

    d.TypeText(d.DBEdit1, "10");
    d.TypeText(d.DBEdit17, "1");
    d.PageControl1->SelectPage(d.TabSheetTrans);
    EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheetTrans);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 1) << "every page change stores the note";
    // After the insert the dataset is back in edit state, so the user can go on typing in the note
    // just stored. No question is queued for the exit, as nothing is pending.
    EXPECT_EQ(form_->Q_Nota_Saida.State(), data::DataSetState::dsEdit);
    d.B_Sair->Click();
  });
}

// Opening the receivables page of a note that has a payment condition and no receivables generates
// them. From then on the customer is locked, since the receivables belong to it.
TEST_F(NotaAvulsaCabecalhoTest, PaginaDeTitulosGeraOsTitulosDaCondicaoETravaOCliente) {
  EspecieEEmpenho();
  CondicaoDeDuasParcelas();
  Nota({.nota = 1});
  // The statement has no WHERE because note 1 is the sole row; a test that adds a second note has
  // to narrow it.
  Execute("UPDATE korva_mat.nota_saida SET sequencial_condicao_pagamento = 4");
  Mostra();
  NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
    EXPECT_TRUE(d.DBEdit1->Enabled);
    EXPECT_FALSE(d.b_modifica_titulo->Enabled);
    d.PageControl1->SelectPage(d.TabTitulos);
    EXPECT_EQ(d.Q_Titulo_Receber.RecordCount(), 2);
    EXPECT_FALSE(d.DBEdit1->Enabled) << "a note with receivables keeps its customer";
    EXPECT_TRUE(d.b_modifica_titulo->Enabled);
    EXPECT_TRUE(d.Exclui2->Enabled);
    d.B_Sair->Click();
  });
  // The text reads as sum, lowest number and count: 1234,5 then 1-1 then 2. The first receivable
  // is therefore numbered 1-1, and the two instalments add up to the whole note. The sum has a
  // decimal comma because the number is turned into text by the concatenation.
  EXPECT_EQ(Scalar("SELECT SUM(valor) || '/' || MIN(numero_titulo) || '/' || COUNT(*) FROM korva_fin.titulo_receber")
                .AsString(),
            "1234,5/1-1/2");
}

// Deleting one of two receivables asks for confirmation, deletes in the database and then compares
// what is left with the note: 617.25 against 1234.50.
TEST_F(NotaAvulsaCabecalhoTest, ExcluirTituloApagaNoServidorEAvisaDaDiferenca) {
  EspecieEEmpenho();
  CondicaoDeDuasParcelas();
  Nota({.nota = 1});
  Execute("UPDATE korva_mat.nota_saida SET sequencial_condicao_pagamento = 4");
  // The receivables are generated before the header opens. The page then finds two already there
  // and adds none, which the count of 1 after the delete confirms.
  Execute("BEGIN korva_mat.pkg_nota_saida.gerar_titulo_nota_saida_avulsa(1); END;");
  Mostra();
  NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
    d.PageControl1->SelectPage(d.TabTitulos);
    // The two dialogs are queued in the order they appear: the question before the delete, the
    // warning after it, when the remaining total is known.
    driver_.ExpectMessage("Deseja excluir registro?", mrYes);
    driver_.ExpectMessage("AVISO: O valor total das duplicatas ( 617,25 ) não confere com o total da nota ( 1.234,50 ) !",
                          mrOk);
    d.b_exclui_titulo->Click();
    EXPECT_EQ(d.Q_Titulo_Receber.RecordCount(), 1);
    d.B_Sair->Click();
  });
  // The link row goes with its receivable. One left behind would tie the note to a receivable that
  // no longer exists.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.relacionamento_titulo_receber"), 1);
}

// A receivable of the note received in part by a finance clerk (300 of its 617,25) is not deleted:
// the delete is refused naming it, and it keeps its receipt and its link to the note.
TEST_F(NotaAvulsaCabecalhoTest, ExcluirTituloComRecebimentoERecusadoNomeandoOTitulo) {
  EspecieEEmpenho();
  CondicaoDeDuasParcelas();
  Nota({.nota = 1});
  Execute("UPDATE korva_mat.nota_saida SET sequencial_condicao_pagamento = 4");
  Execute("BEGIN korva_mat.pkg_nota_saida.gerar_titulo_nota_saida_avulsa(1); END;");
  // The receipt is booked on the receivable with the lowest key, and its number is read below
  // because the refusal has to name that very one.
  Execute("INSERT INTO korva_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, "
          "valor_liquido, data) SELECT MIN(sequencial_titulo_receber), 1, 300, 300, TRUNC(SYSDATE) "
          "FROM korva_fin.titulo_receber");
  const std::string titulo = Scalar("SELECT numero_titulo FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber "
                                    "= (SELECT MIN(sequencial_titulo_receber) FROM korva_fin.titulo_receber)")
                                 .AsString();
  Mostra();
  NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
    d.PageControl1->SelectPage(d.TabTitulos);
    // The delete works on the current row, so the cursor has to stand on the receivable that has
    // the receipt. This relies on the list starting with the lowest key.
    d.Q_Titulo_Receber.First();
    driver_.ExpectMessage("Deseja excluir registro?", mrYes);
    // Cleared just before the click, so the single message counted afterwards can come from this
    // delete alone. The refusal arrives through the error handler, not as a queued dialog; that is
    // why only the question is expected from driver_.
    erros_.messages.clear();
    d.b_exclui_titulo->Click();
    ASSERT_EQ(erros_.messages.size(), 1u);
    EXPECT_NE(erros_.messages[0].find("O título a receber " + titulo + " já possui recebimento: estorne o "
                                      "recebimento antes de excluí-lo."),
              std::string::npos)
        << erros_.messages[0];
    // The row must still be on the list as well as in the table, or the user would see a delete
    // that did not happen.
    EXPECT_EQ(d.Q_Titulo_Receber.RecordCount(), 2);
    d.B_Sair->Click();
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber"), 2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.relacionamento_titulo_receber"), 2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.recebimento_fatura"), 1);
}

// Totals are compared in cents. 1000.004 rounds to 1000.00 and equals the note, so no warning is
// queued; 1000.01 is one cent off and gives the warning.
TEST_F(NotaAvulsaCabecalhoTest, TotalDosTitulosComparadoAoCentavo) {
  Nota({.nota = 1});
  Execute("UPDATE korva_mat.nota_saida SET valor_total = 1000");
  // The link to receivable 50 is written once, and both cases insert their receivable under that
  // key, so the link serves each of them.
  Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
          "VALUES (50, 1)");
  Mostra();
  for (const auto& [valor, avisa] : std::vector<std::pair<std::string, bool>>{{"1000.004", false}, {"1000.01", true}}) {
    // The previous case's receivable is removed first, since key 50 is used again and a row left
    // over would change the total.
    Execute("DELETE FROM korva_fin.titulo_receber");
    Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, valor) VALUES (50, " + valor + ")");
    NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
      if (avisa)
        driver_.ExpectMessage(
            "AVISO: O valor total das duplicatas ( 1.000,01 ) não confere com o total da nota ( 1.000,00 ) !", mrOk);
      d.Total_Titulo();
      d.B_Sair->Click();
    });
  }
}

// With obrigatorio_titulo_receber = 2 the category forbids receivables. The add button then gives
// the message and opens no form, while the text typed in the note is kept.
TEST_F(NotaAvulsaCabecalhoTest, TituloNaoPermitidoPelaCategoriaGravaANotaERecusa) {
  Categoria("obrigatorio_titulo_receber = 2");
  Nota({.nota = 1});
  Mostra();
  NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
    d.TypeText(d.DBMemo1, "guardada antes de recusar");
    d.SetActiveControl(nullptr);
    d.PageControl1->SelectPage(d.TabTitulos);
    driver_.ExpectMessage("Atenção! Para esta Categoria de Saída está configurado que não é permitido lançamento de "
                          "Título a Receber! Verifique!",
                          mrOk);
    d.b_add_titulo->Click();
    // No question about changes is queued here, because the text is already stored by the time the
    // header closes.
    d.B_Sair->Click();
  });
  EXPECT_EQ(Scalar("SELECT observacoes_corpo FROM korva_mat.nota_saida").AsString(), "guardada antes de recusar");
}

// Leaving with changes can ask two things in a row: whether to store the note and, when it has no
// receivable, whether to generate one. Cancelling the first must stop the sequence.
TEST_F(NotaAvulsaCabecalhoTest, SairSemTituloOfereceGerarEDesistirNaoPergunta) {
  EspecieEEmpenho();
  CondicaoDeDuasParcelas();
  Nota({.nota = 1});
  Execute("UPDATE korva_mat.nota_saida SET sequencial_condicao_pagamento = 4, id_especie_cobranca = 1");
  Mostra();
  NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
    d.TypeText(d.DBMemo1, "texto");
    d.SetActiveControl(nullptr);
    // Only the first question is queued for this click. The second one belongs to the next click,
    // where the answer to the first is Yes.
    driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrCancel);
    d.B_Sair->Click();
    EXPECT_TRUE(d.Visible) << "cancelling keeps the form open and asks nothing more";
    driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrYes);
    driver_.ExpectMessage("Não existe título gerado para esta nota! Deseja gerar um título neste momento?", mrYes);
    d.B_Sair->Click();
  });
  // Answering Yes to both stores the text and generates the two instalments of the condition.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber"), 2);
  EXPECT_EQ(Scalar("SELECT observacoes_corpo FROM korva_mat.nota_saida").AsString(), "texto");
}

// Another clerk generated the note's receivables while this one read the question: they are
// counted again under the lock, none is generated a second time, and the clerk is told.
TEST_F(NotaAvulsaCabecalhoTest, TituloGeradoPorOutroUsuarioEnquantoAPerguntaEstaAbertaNaoEGeradoDeNovo) {
  EspecieEEmpenho();
  CondicaoDeDuasParcelas();
  Nota({.nota = 1});
  Execute("UPDATE korva_mat.nota_saida SET sequencial_condicao_pagamento = 4, id_especie_cobranca = 1");
  OtherClerk outro(db_.Path(), 100);
  DialogLockWatch vigia(db_.Database());
  // The header shown, the question about the changes, then the one about the receivable.
  int dialogos = 0;
  vigia.WhileShown([&] {
    // The third dialog is the question about the receivable, so the other clerk's receivables are
    // written while it is on screen and before the Yes takes effect. Adding or removing a dialog
    // earlier in the flow changes the number to wait for.
    if (++dialogos == 3) outro.Execute("BEGIN KORVA_MAT.PKG_NOTA_SAIDA.GERAR_TITULO_NOTA_SAIDA_AVULSA(1); END;");
  });
  Mostra();
  NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
    d.TypeText(d.DBMemo1, "texto");
    d.SetActiveControl(nullptr);
    driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrYes);
    driver_.ExpectMessage("Não existe título gerado para esta nota! Deseja gerar um título neste momento?", mrYes);
    // This third message replaces the generation. The count of 2 below, and not 4, shows that the
    // answer Yes did not generate the receivables again.
    driver_.ExpectMessage("O título desta nota já foi gerado por outro usuário.", mrOk);
    d.B_Sair->Click();
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber"), 2);
  // No dialog may be on screen while the lock is held, or other clerks would wait for as long as
  // this user takes to answer.
  EXPECT_TRUE(vigia.ShownWithTheLock().empty());

}

// Reprocessing replaces the note's tax lines. The question protects the first generation; once
// lines exist they are generated again at once.
TEST_F(NotaAvulsaCabecalhoTest, TributacaoDeEmpresaSemNFePerguntaSoEnquantoNaoHaLinhas) {
  Execute("UPDATE korva_ven.parametros SET utiliza_nfe = 0");
  // The nature has the code 6101 that Linha writes on its lines, and tax kind 1 is the ICMS those
  // lines carry at 12.
  Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) VALUES (6101, 'Venda', 'S')");
  Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao) VALUES (1, 'ICMS')");
  Nota({.nota = 1});
  Linha(1, 100);
  Mostra();
  NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
    d.PageControl1->SelectPage(d.TabSheet4);
    EXPECT_TRUE(d.b_ReprocessaTributacao->Visible) << "a company in Brazil";
    driver_.ExpectMessage("Atenção! O sistema irá reprocessar a Tributação Saída! Deseja continuar?", mrNo);
    d.b_ReprocessaTributacao->Click();
    // Answering No must leave the note without tax lines, so the next click asks again.
    EXPECT_TRUE(d.Q_Tributacao.IsEmpty());
    driver_.ExpectMessage("Atenção! O sistema irá reprocessar a Tributação Saída! Deseja continuar?", mrYes);
    d.b_ReprocessaTributacao->Click();
    ASSERT_EQ(d.Q_Tributacao.RecordCount(), 1);
    // Origin A marks a generated line. The next test uses the same mark to tell generated lines
    // from typed ones.
    EXPECT_EQ(d.Q_Tributacao.FieldByName("ORIGEM").AsString(), "A");
    EXPECT_TRUE(d.B_Modifica_Trib->Enabled) << "without NF-e a generated line may be changed";
    // The note line goes from 100 to 150 behind the form's back. The base of 150 afterwards proves
    // that the tax line was computed again from the table and not kept.
    Execute("UPDATE korva_mat.item_nota_servico SET valor_total = 150");
    d.b_ReprocessaTributacao->Click();  // lines exist: regenerated without asking
    EXPECT_EQ(d.Q_Tributacao.FieldByName("BASE_CALCULO").AsFloat(), 150);
    d.B_Sair->Click();
  });
}

// For a company with NF-e the change and delete commands depend on the current tax line: closed on
// a generated one, open on a typed one.
TEST_F(NotaAvulsaCabecalhoTest, LinhasGeradasDeEmpresaComNFeNaoSeAlteramAsDigitadasSim) {
  Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) VALUES (6101, 'Venda', 'S')");
  Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao) VALUES (1, 'ICMS')");
  Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao) VALUES (7, 'FCP')");
  Nota({.nota = 1});
  Execute("INSERT INTO korva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
          "codigo_natureza_operacao, codigo_tipo_imposto, origem) VALUES (1, 1, 6101, 1, 'A')");
  // The origin is left out and stays null, which is what makes this a typed line.
  Execute("INSERT INTO korva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
          "codigo_natureza_operacao, codigo_tipo_imposto) VALUES (2, 1, 6101, 7)");
  Mostra();
  NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
    d.PageControl1->SelectPage(d.TabSheet4);
    // Moving the cursor is all that happens between the two groups of checks, so the commands must
    // be updated on every move and not just when the page opens.
    d.Q_Tributacao.First();
    EXPECT_FALSE(d.B_Modifica_Trib->Enabled);
    EXPECT_FALSE(d.Exclui3->Enabled);
    d.Q_Tributacao.Next();
    EXPECT_TRUE(d.B_Modifica_Trib->Enabled);
    EXPECT_TRUE(d.Exclui3->Enabled);
    d.B_Sair->Click();
  });
}

// The checks run when a tax line is posted, and a refused line gives its message and aborts the
// post. Four cases are refused, each for a different reason, and the last is stored.
TEST_F(NotaAvulsaCabecalhoTest, LinhaDeTributacaoDigitadaPassaPelasChecagens) {
  // Company in SP, customer (and so the note) in MG: an interstate note.
  Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
          "VALUES (5101, 'Venda no estado', 'S', 'DE')");
  Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
          "VALUES (6101, 'Venda fora do estado', 'S', 'FE')");
  for (int tipo : {5, 7, 11}) {
    Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (" +
            std::to_string(tipo) + ", 'Imposto " + std::to_string(tipo) + "', 1)");
    // Kind 7 exists as a tax but gets no row for the country, which is why its case is refused as
    // invalid. Kind 11 does have the row and is refused for another reason: it may not be typed by
    // hand.
    if (tipo != 7)
      Execute("INSERT INTO korva_fis.pais_tipo_imposto (sequencial_pais, codigo_tipo_imposto, saida) VALUES (1, " +
              std::to_string(tipo) + ", 1)");
  }
  Nota({.nota = 1});
  Mostra();
  struct Caso {
    double cfop;
    int tipo;
    std::string mensagem;  // empty: stored
  };
  // Nature 9999 does not exist; 5101 is of type DE, within the state, on a note from SP to MG;
  // 6101 is right but meets tax 7 and then tax 11. Only 6101 with tax 5 passes.
  const std::vector<Caso> casos = {
      {9999, 5, "Natureza de Operação inexistente !"},
      {5101, 5, "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!"},
      {6101, 7, "Tipo imposto inválido !"},
      {6101, 11, "Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!"},
      {6101, 5, ""},
  };
  NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
    ASSERT_EQ(Campo("UF").AsString(), "MG") << "the note takes its customer's state";
    d.PageControl1->SelectPage(d.TabSheet4);
    for (const Caso& caso : casos) {
      data::Query& linhas = d.Q_Tributacao;
      linhas.Append();
      // A new line starts with taxation type 1. The case then sets 5, so the stored 5 cannot come
      // from the default.
      EXPECT_EQ(linhas.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger(), 1);
      linhas.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(caso.cfop);
      linhas.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(caso.tipo);
      linhas.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetAsFloat(5);
      if (!caso.mensagem.empty()) {
        driver_.ExpectMessage(caso.mensagem, mrOk);
        EXPECT_THROW(linhas.Post(), EAbort) << caso.cfop;
        // The refused line is still being inserted after the abort. Cancelling drops it, so that
        // the next case starts from a new line.
        linhas.Cancel();
        continue;
      }
      linhas.Post();
      // The names are filled in from the codes by the time the line is posted; the test never sets
      // them.
      EXPECT_EQ(linhas.FieldByName("DESCRICAO_TIPO_TRIBUTACAO").AsString(), "Substituicao");
      EXPECT_EQ(linhas.FieldByName("CODIGO_NOME_NATUREZA_OPERACAO").AsString(), "6101 - Venda fora do estado");
    }
    // Posting leaves the line in the dataset's cache. ApplyUpdates writes it to the table and
    // CommitUpdates then clears the cache, so the exit has nothing pending.
    d.Q_Tributacao.ApplyUpdates();
    d.Q_Tributacao.CommitUpdates();
    d.B_Sair->Click();
  });
  // The dash stands for a null origin, so the stored line counts as typed and not as generated.
  EXPECT_EQ(Scalar("SELECT codigo_natureza_operacao || '/' || codigo_tipo_imposto || '/' || codigo_tipo_tributacao || "
                   "'/' || NVL(origem, '-') FROM korva_fis.tributacao_saida")
                .AsString(),
            "6101/5/5/-");
}

TEST_F(NotaAvulsaCabecalhoTest, FecharComDivergenciaMostraAsDivergenciasERateiaOFrete) {
  Nota({.nota = 1});
  // The header says 250 in products while the two lines add up to 300, which is the one
  // divergence. The freight of 30 is spread by line value: 30 x 100 / 300 = 10 and 30 x 200 / 300
  // = 20.
  Execute("UPDATE korva_mat.nota_saida SET frete = 30, total_produtos = 250");
  Linha(1, 100);
  Linha(2, 200);
  Mostra();
  NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
    d.b_conferir_nota->Click();
    EXPECT_TRUE(d.Visible) << "a note with divergences stays open";
    EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheet5);
    ASSERT_EQ(d.Q_Divergencias.RecordCount(), 1);
    EXPECT_EQ(d.Q_Divergencias.FieldByName("VALOR_A").AsString() + "/" + d.Q_Divergencias.FieldByName("VALOR_B").AsString(),
              "250.00/300.00");
    // The D is seen in the field of the open note, while the situacao column read below stays
    // null. The note therefore still counts as open, and the button goes on offering to close it.
    EXPECT_EQ(Campo("SITUACAO_NOTA").AsString(), "D");
    EXPECT_EQ(d.b_conferir_nota->Caption, "Fec&har");
    d.B_Sair->Click();
  });
  EXPECT_TRUE(Scalar("SELECT situacao FROM korva_mat.nota_saida").IsNull());
  EXPECT_EQ(Scalar("SELECT LISTAGG(valor_frete, '/') WITHIN GROUP (ORDER BY sequencial_item_nota_servico) "
                   "FROM korva_mat.item_nota_servico")
                .AsString(),
            "10/20");
  form_->CkbAbertas->Click();  // the note is listed as diverging
  Localiza();
  EXPECT_EQ(Notas(), (std::vector<int>{1}));
}

// Header and line agree at 100, so closing succeeds: the note gets situation G and a fiscal note
// id, and the header closes by itself. Reopening brings the situation back to null.
TEST_F(NotaAvulsaCabecalhoTest, FecharSemDivergenciaDeixaEmEmissaoEReabrirVolta) {
  Nota({.nota = 1});
  Execute("UPDATE korva_mat.nota_saida SET total_produtos = 100");
  Linha(1, 100);
  Mostra();
  NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) { d.b_conferir_nota->Click(); });
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_mat.nota_saida").AsString(), "G");
  EXPECT_FALSE(Scalar("SELECT id_nota_fiscal FROM korva_mat.nota_saida").IsNull());

  // The search is repeated so that the list holds the note's new situation before the header opens
  // on it.
  Localiza();
  NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
    EXPECT_EQ(d.b_conferir_nota->Caption, "&Reabrir");
    EXPECT_FALSE(d.b_add_item->Enabled);
    // The menu item does the same as the button. Reopening keeps the header on screen, and its
    // captions and controls change at once.
    d.Fechar1->Click();
    EXPECT_EQ(d.b_conferir_nota->Caption, "Fec&har");
    EXPECT_EQ(d.Fechar1->Caption, "Fecha&r");
    EXPECT_TRUE(d.b_add_item->Enabled);
    EXPECT_FALSE(d.DBEdit17->Enabled) << "a note with lines keeps its category";
    d.B_Sair->Click();
  });
  EXPECT_TRUE(Scalar("SELECT situacao FROM korva_mat.nota_saida").IsNull());
}

}  // namespace
}  // namespace korva::test
