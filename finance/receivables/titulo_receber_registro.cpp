// The receivable record: the defaults of a new row, the checks and derived values before post,
// the links to the note and the due-date adjustment after post, the origin lock after edit, and
// the emission-date rule of hand-typed receivables.
#include <cmath>
#include <utility>

#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "finance/receivables/telas_abertas.h"
#include "finance/receivables/titulo_receber_sql.h"
#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

// Null and empty count as 0, so the tests below treat a missing code and a code of 0 alike.
double Numero(const Variant& value) { return value.IsNullOrEmpty() ? 0.0 : value.AsDouble(); }

// A refusal of the post: the message, then the silent abort that keeps the row in edit.
[[noreturn]] void Recusa(const std::string& mensagem, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, {mbOK});
  Abort();
}

// The same stop as Recusa with a plain message. It never returns, so callers need no return after
// it.
[[noreturn]] void RecusaSimples(const std::string& mensagem) {
  ShowMessage(mensagem);
  Abort();
}

// Runs a statement and returns the first column of its first row, or Null when there is no row. A
// COUNT(*) always gives a row, so for those a refusal is a count of 0.
Variant Primeiro(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& parametros) {
  data::Query query;
  query.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) query.ParamByName(nome).SetValue(valor);
  query.Open();
  return query.IsEmpty() ? Variant::Null() : query.Fields(0).Value();
}

}  // namespace

// --- new row -------------------------------------------------------------------------------------

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterInsert(data::DataSet& DataSet) {
  // The key is drawn at insert, not at post, because VerificaLimiteAdiantamento and VinculaNota
  // need it before the row reaches the database. A cancelled insert leaves a gap in the sequence.
  const double chave = ProximoValorSequencia("korva_fin.sq_titulo_receber");
  DataSet.FieldByName("CHAVE").SetAsFloat(chave);
  DataSet.FieldByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(chave);

  // The company chosen in the list wins; with none chosen, or 0, the session's company is used for
  // both fields.
  const Variant selecionada = DBLookupComboBox1->KeyValue();
  const Variant empresa = Numero(selecionada) != 0 ? selecionada : EmpresaAtual();
  DataSet.FieldByName("CODIGO_EMPRESA").SetValue(empresa);
  DataSet.FieldByName("CODIGO_EMPRESA_LOCAL").SetValue(empresa);
  // The company was set by code, so the exit handler of its edit is called by hand. It is left out
  // when the row is created with a billed note set in Telas().
  if (Telas().NotaFaturada == nullptr) detalhe_->DBEditEmpresaLocalExit(detalhe_->DBEditEmpresaLocal);

  // Origin "D" and MANUAL 1 belong together: BeforePost derives MANUAL from the origin again, in
  // case the user changes it before posting.
  DataSet.FieldByName("ORIGEM").SetAsString("D");
  DataSet.FieldByName("MANUAL").SetAsInteger(1);
  DataSet.FieldByName("SITUACAO_APROVACAO").SetAsString("P");
  DataSet.FieldByName("DESCRICAO_SITUACAO_APROVACAO").SetAsString("Pendente");
  DataSet.FieldByName("CODIGO_INDICE")
      .SetValue(BuscaValor("korva_fis.empresa", "codigo_indice", "codigo_empresa", "", empresa));
  // Today is always inside the window ValidaDataEmissao accepts, since that window ends today.
  DataSet.FieldByName("DATA_EMISSAO").SetAsDateTime(Date());

  data::Query especie;
  especie.SQL.SetText(kSqlMaiorEspecie);
  especie.Open();
  // With no title type found, both fields stay empty for the user to fill.
  if (!especie.IsEmpty()) {
    DataSet.FieldByName("CODIGO_ESPECIE").SetValue(especie.FieldByName("CODIGO_ESPECIE").Value());
    DataSet.FieldByName("DESCRICAO_ESPECIE_TITULO").SetValue(especie.FieldByName("DESCRICAO").Value());
  }

  DataSet.FieldByName("VALOR_FECHAMENTO_CAMBIO").SetAsFloat(0);
  // Two lookups: the configuration gives the index code of the national currency, and that index
  // gives the symbol. If either is missing, the field is left unset.
  const Variant moedaNacional = ValorConfig("moeda_nacional");
  if (!moedaNacional.IsNullOrEmpty()) {
    const Variant cifra = BuscaValor("korva_fin.indice", "cifra", "codigo_indice", "", moedaNacional);
    if (!cifra.IsNullOrEmpty()) DataSet.FieldByName("CIFRA_MOEDA_NACIONAL").SetValue(cifra);
  }
  DataSet.FieldByName("NUMERO_TITULO_BANCO").SetAsString(".");
}

// --- before post ---------------------------------------------------------------------------------

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforePost(data::DataSet& DataSet) {
  // A tick of the "Gerar" column, alone or in a batch, runs no check and no after-post work.
  if (DataSet.FieldByName("check").Modified()) vSelecao = true;
  // The flag is left set on purpose: AfterPost sees it, skips its own work and clears it for the
  // next post.
  if (vSelecao) return;
  TF_Titulo_Receber_Novo_Detalhe& detalhe = *detalhe_;
  const bool inserindo = DataSet.State() == data::dsInsert;
  const std::string origem = DataSet.FieldByName("ORIGEM").AsString();

  // Set only on insert, so editing a row keeps the value it was created with.
  if (inserindo) DataSet.FieldByName("MANUAL").SetAsInteger(origem == "D" ? 1 : 0);
  // Derived again at each post, so it follows a changed type code; a code that is not found stores
  // null.
  DataSet.FieldByName("SEQUENCIAL_ESPECIE_TITULO")
      .SetValue(Primeiro(kSqlEspeciePorCodigo, {{"CODIGO", DataSet.FieldByName("CODIGO_ESPECIE").Value()}}));

  // Reloaded for the row's own company, and before VerificaEmpenho, which reads from it whether
  // the cost object is mandatory.
  detalhe.Q_Parametro.Close();
  detalhe.Q_Parametro.ParamByName("codigo_empresa").SetValue(DataSet.FieldByName("CODIGO_EMPRESA").Value());
  detalhe.Q_Parametro.Open();

  // Origin "F" is accepted on a new row only while the note billing has its flag set; rows that
  // already exist can still be edited.
  if (inserindo && origem == "F" && !Telas().FaturamentoNotaSaida) {
    Recusa("Não é possível incluir títulos com a Origem Faturamento!", mtInformation);
  }

  const Variant empenho = DataSet.FieldByName("CODIGO_EMPENHO").Value();
  // The client's name when there is a client, otherwise the description of the empenho. It
  // overwrites whatever the field held.
  DataSet.FieldByName("DESCRICAO_TITULO")
      .SetValue(DataSet.FieldByName("CODIGO_CLIENTE").IsNull()
                    ? BuscaValor("korva_ger.empenho", "descricao", "codigo_empenho", "", empenho)
                    : BuscaValor("korva_fin.cliente", "razao_social", "codigo_cliente", "",
                                 DataSet.FieldByName("CODIGO_CLIENTE").Value()));

  VerificaEmpenho(DataSet);

  DataSet.FieldByName("TIPO_COBRANCA")
      .SetValue(BuscaValor("korva_fin.especie_cobranca", "tipo", "id_especie_cobranca", "",
                           DataSet.FieldByName("ID_ESPECIE_COBRANCA").Value()));
  detalhe.ValidaContaCorrente();
  detalhe.PanelBancoCorrespondente->Visible = !DataSet.FieldByName("SEQ_CONTA_CORRESPONDENTE").IsNull();

  VerificaLimiteAdiantamento(DataSet);
  VerificaEntidadesAtivas(DataSet);
  // The last of the checks. Each refusal aborts the post, so the approval fields below are filled
  // only for a row that passed them all.
  ValidaDataEmissao(DataSet);

  if (origem != "F") {
    // Titles that do not come from billing take their creator and creation date as approval when
    // none is given. Values already present are kept.
    if (DataSet.FieldByName("USUARIO_APROVA").AsString().empty())
      DataSet.FieldByName("USUARIO_APROVA").SetValue(DataSet.FieldByName("USUARIO_CRIACAO").Value());
    if (DataSet.FieldByName("DATA_APROVA").IsNull())
      DataSet.FieldByName("DATA_APROVA").SetValue(DataSet.FieldByName("DATA_CRIACAO").Value());
  }
}

// The empenho's group, and under a unified chart of accounts the account's cost object and the
// account itself; without it only the required cost object.
void TF_Titulo_Receber_Novo::VerificaEmpenho(data::DataSet& DataSet) {
  TF_Titulo_Receber_Novo_Detalhe& detalhe = *detalhe_;
  const bool inserindo = DataSet.State() == data::dsInsert;
  const Variant empenho = DataSet.FieldByName("CODIGO_EMPENHO").Value();
  const bool unificado = detalhe.plano_contas_unificado == 1;

  // Counts the empenho only if its group is of type 'R' or 'I'. A null empenho matches nothing and
  // is refused too.
  const Variant grupo = Primeiro(
      "SELECT /*PRG #4049*/ COUNT(*) FROM korva_ger.empenho E, korva_ger.grupo_empenho G "
      "WHERE E.CODIGO_EMPENHO = :EMPENHO AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('R', 'I')",
      {{"EMPENHO", empenho}});
  if (Numero(grupo) == 0) {
    Recusa(unificado ? "A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"
                     : "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !",
           mtError);
  }

  // A company without a parameter row counts as not requiring a cost object.
  const bool objetoObrigatorio =
      detalhe.Q_Parametro.Active() && !detalhe.Q_Parametro.IsEmpty() &&
      Numero(detalhe.Q_Parametro.FieldByName("OBRIGATORIO_OBJETO_CUSTO").Value()) == 1;
  const bool semObjeto = detalhe.DBEditObjetoCusto->Text().empty();
  if (!unificado) {
    // Asked for only on insert, so an older row without a cost object can still be edited.
    if (inserindo && objetoObrigatorio && semObjeto) RecusaSimples("Objeto de Custo Obrigatório");
    return;
  }

  // Called with this row's empenho before Q_ContaContabil is read; the tests below depend on that
  // order.
  detalhe.verifica_conta_contabil(Numero(empenho));
  data::Query& conta = detalhe.Q_ContaContabil;
  if (Numero(conta.FieldByName("POSSUI_OBJETO_CUSTO").Value()) >= 1) {
    // Reads the edit again instead of using semObjeto, so that any change made by the call above
    // counts.
    if (inserindo && objetoObrigatorio && detalhe.DBEditObjetoCusto->Text().empty()) {
      RecusaSimples("Objeto de Custo Obrigatório");
    }
    // The object must be active and linked to this account. A null object matches no row and so
    // counts 0 as well.
    const Variant permitido = Primeiro(
        "SELECT /*PRG #4049*/ COUNT(*) FROM korva_ger.objeto_custo O, korva_fis.conta_contabil_objeto_custo CO "
        "WHERE O.CODIGO_OBJETO_CUSTO = :OBJETO AND O.ATIVO = 1 AND CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO "
        "AND CO.CODIGO_CONTA_CONTABIL = :CONTA",
        {{"OBJETO", DataSet.FieldByName("CODIGO_OBJETO_CUSTO").Value()},
         {"CONTA", conta.FieldByName("CODIGO_CONTA_CONTABIL").Value()}});
    if (Numero(permitido) == 0) {
      Recusa("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ", mtError);
    }
  }
  if (Numero(conta.FieldByName("POSSUI_CENTRO_CUSTO").Value()) == 0 &&
      !DataSet.FieldByName("CODIGO_OBJETO_CUSTO").IsNull()) {
    DataSet.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
  }
  if (!empenho.IsNullOrEmpty()) {
    // The empenho must be active and financial, and its account must have no child accounts. The
    // account may belong to the row's company or to one that has it as a branch: if company 7 is a
    // branch of company 1, an account of company 1 serves a title of company 7.
    const Variant valida = Primeiro(
        "SELECT /*PRG #4049*/ COUNT(*) FROM korva_ger.empenho E, korva_fis.conta_contabil C "
        "WHERE E.CODIGO_EMPENHO = :EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 "
        "AND C.CONTA = E.CODIGO_EMPENHO "
        "AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN "
        "     (SELECT F.CODIGO_EMPRESA FROM korva_fis.filial F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA)) "
        "AND korva_fis.pkg_conta_contabil.possui_filhos(C.CODIGO_CONTA_CONTABIL) = 0",
        {{"EMPENHO", empenho}, {"EMPRESA", DataSet.FieldByName("CODIGO_EMPRESA").Value()}});
    if (Numero(valida) == 0) {
      Recusa("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
             "É necessário configurá-la no cadastro de Plano de Contas! ",
             mtError);
    }
  }
}

// Cuts instead of rounding, toward zero for negative values too. With two places, 10.239 becomes
// 1023.9, is cut to 1023 and returns 10.23.
double TF_Titulo_Receber_Novo::TruncaCasasDecimais(int casas, double valor) {
  const double fator = std::pow(10.0, casas);
  // The product is rounded to a few places first so that a binary representation just below a
  // whole number (100.01 * 100 = 10000.999…) is not cut one unit short.
  return std::trunc(std::round(valor * fator * 1e6) / 1e6) / fator;
}

// The receivable refunds a supplier advance: its refunds and what was compensated may not exceed
// the advance, both sides cut to two decimals.
void TF_Titulo_Receber_Novo::VerificaLimiteAdiantamento(data::DataSet& DataSet) {
  data::Query adiantamento;
  adiantamento.Name = "Q_Adiantamento";
  adiantamento.SQL.SetText(kSqlAdiantamentoTitulo);
  adiantamento.ParamByName("CHAVE").SetValue(DataSet.FieldByName("CHAVE").Value());
  adiantamento.Open();
  // No row means the receivable is not tied to an advance, so there is no limit to check.
  if (adiantamento.IsEmpty()) return;
  id_adiantamento_fornecedor = Numero(adiantamento.FieldByName("ID_ADIANTAMENTO_FORNECEDOR").Value());
  const double valorPago = Numero(adiantamento.FieldByName("VALOR_PAGO").Value());
  const double totalTitulo = Numero(adiantamento.FieldByName("TOTAL_TITULO").Value());
  const double valorAdiantamento = Numero(adiantamento.FieldByName("VALOR_ADIANTAMENTO").Value());
  const double valor = Numero(DataSet.FieldByName("VALOR").Value());
  // Equal totals pass. With an advance of 1000.00, 300.00 compensated and 500.00 in refunds, a
  // VALOR of 200.00 is accepted and 200.01 refused. VALOR is added on top of TOTAL_TITULO, so the
  // check relies on that total not including this row.
  if (TruncaCasasDecimais(2, valorPago + totalTitulo + valor) > TruncaCasasDecimais(2, valorAdiantamento)) {
    const data::Field& criacao = adiantamento.FieldByName("DATA_CRIACAO");
    RecusaSimples("Este título pertence a um Adiantamento de Fornecedores do dia " +
                  (criacao.IsNull() ? std::string() : DateToStr(criacao.AsDateTime())) +
                  ".A somatória dos ressarcimentos: " + FormatFloat("####0.00", totalTitulo + valor) +
                  " com valor compensado :" + FormatFloat("####0.00", valorPago) +
                  ", ultrapassa o valor do adiantamento:" + FormatFloat("####0.00", valorAdiantamento) +
                  ". Por Favor, verifique!");
  }
}

// Customer, issuer and agent, when named and found, must not be inactive entities.
void TF_Titulo_Receber_Novo::VerificaEntidadesAtivas(data::DataSet& DataSet) {
  struct Entidade {
    const char* coluna;
    const char* tabela;
    const char* chave;
    const char* mensagem;
  };
  // Client and issuer are looked up in the same table through different columns of the row; each
  // entry brings its own message.
  static const Entidade kEntidades[] = {
      {"CODIGO_CLIENTE", "korva_fin.cliente", "codigo_cliente",
       "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
      {"CODIGO_CLIENTE_EMITENTE", "korva_fin.cliente", "codigo_cliente",
       "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
      {"CODIGO_REPRESENTANTE", "korva_fin.representante", "codigo_representante",
       "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
  };
  for (const Entidade& entidade : kEntidades) {
    const Variant codigo = DataSet.FieldByName(entidade.coluna).Value();
    // A code that is null or 0, a record not found or without a name, and a record without an
    // entity id each skip only that column. The remaining ones are still checked.
    if (Numero(codigo) == 0) continue;
    auto registro = BuscaRegistro(entidade.tabela, "razao_social, id_entidade", entidade.chave, "", codigo);
    if (!registro || registro->ParamByName("RAZAO_SOCIAL").AsString().empty()) continue;
    const std::string idEntidade = registro->ParamByName("ID_ENTIDADE").AsString();
    if (idEntidade.empty()) continue;
    // Only a result of 0 refuses. Recusa throws, so the user sees just the first inactive entity.
    if (EntidadeAtiva(StrToFloat(idEntidade)) == 0) Recusa(entidade.mensagem, mtError);
  }
}

// A missing parameter gives 0, which turns the emission-date rule off both here in the check and
// in habilitarDataEmissao.
double TF_Titulo_Receber_Novo::DiasEmissaoTituloAvulso() {
  return Numero(BuscaValor("korva_fis.parametro_contabil", "valor_n", "nome", "",
                           Variant(std::string("p$dias_emissao_titulo_avulso"))));
}

void TF_Titulo_Receber_Novo::ValidaDataEmissao(data::DataSet& DataSet) {
  // rfind with position 0 tests only the first character, so any origin starting with 'D' is
  // covered and an empty one is not. Edited rows are never checked.
  if (DataSet.State() != data::dsInsert || DataSet.FieldByName("ORIGEM").AsString().rfind('D', 0) != 0) return;
  const double dias = DiasEmissaoTituloAvulso();
  if (dias <= 0) return;
  const TDateTime hoje = Date();
  // Both ends are accepted. With 5 days and today 20 March, the window runs from 15 March to 20
  // March.
  const TDateTime inicio = hoje - dias;
  const data::Field& emissao = DataSet.FieldByName("DATA_EMISSAO");
  // The time is dropped because today at 14:30 would otherwise count as later than today. A null
  // date becomes a number far below the window and is refused.
  const double dia = emissao.IsNull() ? -1e9 : std::floor(emissao.AsDateTime());
  if (dia >= inicio && dia <= hoje) {
    // An accepted date is locked in the detail, so it cannot be changed there afterwards.
    detalhe_->DBEditEmissao->Enabled = false;
    AlteraModoEdicao(detalhe_->DBEditEmissao, false);
    return;
  }
  MessageBox("Data de Emissão não permitida!\r Informe uma data entre " + DateToStr(inicio) + " e " + DateToStr(hoje),
             "Atenção", MB_OK + MB_ICONWARNING);
  Abort();
}

// The same three conditions under which ValidaDataEmissao checks the date. Change both together,
// or the field will be open where the rule does not apply or closed where it does.
bool TF_Titulo_Receber_Novo::habilitarDataEmissao(data::DataSet& dataset) {
  return dataset.State() == data::dsInsert && dataset.FieldByName("ORIGEM").AsString().rfind('D', 0) == 0 &&
         DiasEmissaoTituloAvulso() > 0;
}

// --- after post ----------------------------------------------------------------------------------

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterPost(data::DataSet& DataSet) {
  // The post came from a tick: the work below is skipped and the flag cleared, so that the next
  // ordinary post is checked again.
  if (vSelecao) {
    vSelecao = false;
    return;
  }
  id_adiantamento_fornecedor = 0;
  const double titulo = Numero(DataSet.FieldByName("CHAVE").Value());
  const TelasAbertas& telas = Telas();
  // avulsa decides which note counts, so a post asks for at most one link: the billed note with
  // its order, or below, the separate note with a null order.
  if (telas.NotaFaturada != nullptr && !avulsa) {
    VinculaNota(titulo, telas.NotaFaturada->FieldByName("SEQUENCIAL_PEDIDO").Value(),
                telas.NotaFaturada->FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  }
  if (telas.NotaAvulsa != nullptr && avulsa) {
    VinculaNota(titulo, Variant::Null(), telas.NotaAvulsa->FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  }
  const Variant replicacao = ValorConfig("utiliza_replicacao_dados");
  // With data replication in use, the company can no longer be changed in the detail once the row
  // has been posted with one.
  if (Numero(replicacao) == 1 && !DataSet.FieldByName("CODIGO_EMPRESA").IsNull()) {
    AlteraModoEdicao(detalhe_->DBEditEmpresa, false);
    detalhe_->B_PesquisaEmpresa->Enabled = false;
  }
  // Keeps the bank and account as posted, with null stored as 0.
  detalhe_->old_banco = Numero(DataSet.FieldByName("CODIGO_BANCO").Value());
  detalhe_->old_conta = Numero(DataSet.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value());
  ProrrogaVencimento(DataSet);
  vSelecao = false;
}

// The link waits for the posted row to be written: the save that applies the cache writes the row
// and, right after it, its link, inside the save's transaction. Nothing is written here, so a
// refusal later in the save rolls back row and link together while the cache keeps the row
// pending; the save's retry posts the row again, which asks for the link again.
void TF_Titulo_Receber_Novo::VinculaNota(double titulo, const Variant& pedido, const Variant& nota) {
  // Keyed by the receivable, so posting the same row again before the save replaces its pending
  // link instead of adding a second one.
  vinculosPendentes_[titulo] = VinculoNota{pedido, nota};
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberUpdateRecord(data::DataSet& DataSet, data::UpdateKind UpdateKind,
                                                          data::UpdateAction& UpdateAction) {
  U_Titulo_Receber.Apply(UpdateKind);
  // Tells the dataset that the row has been written, so it does not write it itself.
  UpdateAction = data::uaApplied;
  const auto pendente = vinculosPendentes_.find(Numero(DataSet.FieldByName("CHAVE").Value()));
  // Most of the method is for linked rows; a row with no link pending is finished here.
  if (pendente == vinculosPendentes_.end()) return;
  // Copied before the erase, which invalidates the iterator.
  const VinculoNota vinculo = pendente->second;
  vinculosPendentes_.erase(pendente);
  // A deleted row has nothing to link. Its pending entry has already been dropped above, so it
  // cannot linger in the map.
  if (UpdateKind == data::ukDelete) return;
  data::Query vincula;
  vincula.Name = "Q_VinculaNota";
  vincula.SQL.SetText(kSqlVinculaNota);
  vincula.ParamByName("TITULO").SetValue(DataSet.FieldByName("CHAVE").Value());
  vincula.ParamByName("PEDIDO").SetValue(vinculo.pedido);
  vincula.ParamByName("NOTA").SetValue(vinculo.nota);
  vincula.ExecSQL();
}

// A due date on a day without business moves to the day the server names. The moved date only
// changes the posted row in the cache: the checks and after-post steps that just ran are not run
// again, and the save that applies the cache writes it with the rest of the row, in the same
// transaction (a refusal later on leaves the cache unwritten, as the database is).
void TF_Titulo_Receber_Novo::ProrrogaVencimento(data::DataSet& DataSet) {
  const data::Field& vencimento = DataSet.FieldByName("DATA_VENCIMENTO");
  if (vencimento.IsNull()) return;
  const Variant prorrogado =
      Primeiro("SELECT korva_fin.pkg_financeiro.vencimento_prorrogado(:EMPRESA, :DATA) FROM DUAL",
               {{"EMPRESA", DataSet.FieldByName("CODIGO_EMPRESA_LOCAL").Value()}, {"DATA", vencimento.Value()}});
  // No date from the server, or the same day, leaves the row alone. Only whole days are compared,
  // so a different time of day does not count as a move.
  if (prorrogado.IsNullOrEmpty() || std::floor(prorrogado.AsDouble()) == std::floor(vencimento.AsDateTime())) return;
  // A row still being edited only gets the new date and its post is left to the caller; otherwise
  // the method opens and posts its own edit.
  const bool editando = DataSet.State() != data::dsBrowse;
  // With the handlers in place, the Post below would run BeforePost's checks again and then
  // AfterPost, which calls this method once more.
  data::DataSet::Event antesEdicao = std::exchange(DataSet.BeforeEdit, nullptr);
  data::DataSet::Event aposEdicao = std::exchange(DataSet.AfterEdit, nullptr);
  data::DataSet::Event antesGravar = std::exchange(DataSet.BeforePost, nullptr);
  data::DataSet::Event aposGravar = std::exchange(DataSet.AfterPost, nullptr);
  auto restaura = [&] {
    DataSet.BeforeEdit = std::move(antesEdicao);
    DataSet.AfterEdit = std::move(aposEdicao);
    DataSet.BeforePost = std::move(antesGravar);
    DataSet.AfterPost = std::move(aposGravar);
  };
  try {
    if (!editando) DataSet.Edit();
    // If the due date is a Saturday and the server names the following Monday, the row gets that
    // Monday at midnight.
    DataSet.FieldByName("DATA_VENCIMENTO").SetAsDateTime(std::floor(prorrogado.AsDouble()));
    if (!editando) DataSet.Post();
  } catch (...) {
    // The handlers must come back on failure too; without them, later posts of this dataset would
    // run with no checks and no after-post work. Each path calls restaura once, since it moves the
    // saved handlers out.
    restaura();
    throw;
  }
  restaura();
}

// --- after edit ----------------------------------------------------------------------------------

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterEdit(data::DataSet& DataSet) {
  TDBRadioGroup* origem = detalhe_->RG_Origem;
  // The loop below works by fixed positions, and this bound keeps it within a shorter list of
  // origins.
  const int ultimo = origem->Items.Count() - 1;
  // "Faturamento", "Contrato", "Adiantamento" and the item after them.
  for (int i = 2; i <= 5 && i <= ultimo; ++i) origem->SetItemEnabled(i, false);
  // A billed title also loses the first two origins, so its origin cannot be changed to any of the
  // first six items. The detail must be visible for this.
  if (detalhe_->Visible && DataSet.FieldByName("ORIGEM").AsString() == "F") {
    origem->SetItemEnabled(0, false);
    origem->SetItemEnabled(1, false);
    const int conversao = origem->Items.IndexOf("Conversão");
    // "Conversão" is locked only when the list also has "Mensalidades"; IndexOf gives a negative
    // result for an item that is absent.
    if (conversao >= 0 && origem->Items.IndexOf("Mensalidades") >= 0) origem->SetItemEnabled(conversao, false);
  }
}

}  // namespace korva::finance
