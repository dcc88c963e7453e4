#include "edoc/tx2/montador_tx2_nfe.h"

#include "edoc/tx2/abrir_query.h"
#include "edoc/tx2/csrt.h"
#include "edoc/tx2/nfe_tags_sql.h"
#include "edoc/tx2/tx2_text.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"

namespace korva::edoc {

TMontadorTX2NFe::TMontadorTX2NFe(TContextoTX2NFe contextoInicial) : contexto(std::move(contextoInicial)) {
  auto preparar = [](data::Query& query, const char* nome, const std::string& sql) {
    query.Name = nome;
    query.SQL.SetText(sql);
  };
  preparar(Q_DadosNota, "Q_DadosNota", sql_tx2::kDadosNota);
  preparar(Q_existeCST900, "Q_existeCST900", sql_tx2::kExisteCST900);
  preparar(Q_ExisteCST51, "Q_ExisteCST51", sql_tx2::kExisteCST51);
  preparar(Q_ExisteCSTMonofasica, "Q_ExisteCSTMonofasica", sql_tx2::kExisteCSTMonofasica);
  preparar(Q_ParametrosVendas, "Q_ParametrosVendas", sql_tx2::kParametrosVendas);
  preparar(Q_ParametrosNFe, "Q_ParametrosNFe", sql_tx2::kParametrosNFe);
  preparar(Q_CategoriaNotaEntrada, "Q_CategoriaNotaEntrada", sql_tx2::kCategoriaNotaEntrada);
  preparar(Q_CategoriaPedido, "Q_CategoriaPedido", sql_tx2::kCategoriaPedido);
  preparar(Q_DataVigencia, "Q_DataVigencia",
           "SELECT korva_pdv.DataVigenciaNotaTecnica(:nota_tecnica, :empresa, :modelo, 1, :ambiente) vigencia "
           "FROM korva.dual");
  preparar(Q_TagsNFe, "Q_TagsNFe", sql_tx2::TagsNFe());
  for (int i = 0; i < 9; ++i)
    preparar(Q_Referencias[i], sql_tx2::kReferencias[i].nome, sql_tx2::kReferencias[i].sql);
  preparar(Q_TagsNFeFatura, "Q_TagsNFeFatura", sql_tx2::kTagsNFeFatura);
  preparar(Q_TagsNFeDuplicatas, "Q_TagsNFeDuplicatas", sql_tx2::kTagsNFeDuplicatas);
  preparar(Q_TagsNFeExportacao, "Q_TagsNFeExportacao", sql_tx2::kTagsNFeExportacao);
  preparar(Q_ObsCont, "Q_ObsCont", sql_tx2::kObsCont);
  preparar(Q_TagsNFeAutorizaXML, "Q_TagsNFeAutorizaXML", sql_tx2::kTagsNFeAutorizaXML);
  preparar(Q_TagsNFeItem, "Q_TagsNFeItem", sql_tx2::TagsNFeItem());
  preparar(Q_GruposItens, "Q_GruposItens", sql_tx2::kGruposItens);
  preparar(Q_TagsNFeItemDI, "Q_TagsNFeItemDI", sql_tx2::kTagsNFeItemDI);
  preparar(Q_TagsNFeItemDIAdicoes, "Q_TagsNFeItemDIAdicoes", sql_tx2::kTagsNFeItemDIAdicoes);
  preparar(Q_TagsNFeItemExportacao, "Q_TagsNFeItemExportacao", sql_tx2::kTagsNFeItemExportacao);
  preparar(Q_DetExportIndireta, "Q_DetExportIndireta", sql_tx2::kDetExportIndireta);
  preparar(Q_buscaDrawBack, "Q_buscaDrawBack", sql_tx2::kBuscaDrawBack);
  preparar(Q_TagsNFeItemIndicadorOrigemCombustivel, "Q_TagsNFeItemIndicadorOrigemCombustivel",
           sql_tx2::kTagsNFeItemIndicadorOrigemCombustivel);
  preparar(Q_TagsNFePagamentoCartao, "Q_TagsNFePagamentoCartao", sql_tx2::kTagsNFePagamentoCartao);
  preparar(Q_ParteNFe, "Q_ParteNFe", sql_tx2::kParteNFe);
  preparar(Q_Parte_YB, "Q_Parte_YB", sql_tx2::kParteYB);
  preparar(Q_EmailNota, "Q_EmailNota", sql_tx2::kEmailNota);
  preparar(Q_GravarArquivoTX2, "Q_GravarArquivoTX2", sql_tx2::kGravarArquivoTX2);
}

void TMontadorTX2NFe::log(const std::string& texto, TColor cor) {
  if (contexto.exibirLog) contexto.exibirLog(texto, cor);
}

TMontadorTX2NFe::TDadosNota TMontadorTX2NFe::lerDadosNota(int idNota) {
  abrirQuery(Q_DadosNota, {{"id_nota", Variant(idNota)}});
  TDadosNota dados;
  if (!Q_DadosNota.IsEmpty()) {
    dados.empresa = Q_DadosNota.FieldByName("codigo_empresa").AsVariant();
    dados.modelo = Q_DadosNota.FieldByName("modelo").AsString();
    dados.tipoDocumento = Q_DadosNota.FieldByName("tipo_documento").AsInteger();
    dados.chaveAcesso = Q_DadosNota.FieldByName("chave_acesso").AsString();
  }
  Q_DadosNota.Close();
  return dados;
}

bool TMontadorTX2NFe::existeCST(data::Query& query, int idNota) {
  abrirQuery(query, {{"id_nota", Variant(idNota)}});
  const bool existe = !query.IsEmpty() && !query.Fields(0).IsNull();
  query.Close();
  return existe;
}

std::string TMontadorTX2NFe::hashCSRTNota(const TDadosNota& dados) {
  abrirQuery(Q_ParametrosNFe, {{"empresa", dados.empresa}});
  std::string hash;
  if (!Q_ParametrosNFe.IsEmpty() && Q_ParametrosNFe.FieldByName("envia_hash_resp_tecnico").AsInteger() == 1) {
    const std::string csrt = decodificarCSRT(Q_ParametrosNFe.FieldByName("csrt_resp_tecnico").AsString());
    if (!csrt.empty()) hash = hashCSRT(csrt, dados.chaveAcesso);
  }
  Q_ParametrosNFe.Close();
  return hash;
}

TDateTime TMontadorTX2NFe::dataVigenciaNotaTecnica(const std::string& notaTecnica, const Variant& empresa,
                                                   const std::string& modelo, const std::string& ambiente) {
  abrirQuery(Q_DataVigencia, {{"nota_tecnica", Variant(notaTecnica)},
                              {"empresa", empresa},
                              {"modelo", Variant(modelo)},
                              {"ambiente", Variant(ambiente)}});
  const TDateTime vigencia = Q_DataVigencia.Fields(0).AsDateTime();
  Q_DataVigencia.Close();
  return vigencia;
}

void TMontadorTX2NFe::validarCategoriaNotaEntrada(int idNota, int tpNF) {
  if (tpNF != 0) return;
  log("Validando Categoria da Nota de Entrada", clBlack);
  abrirQuery(Q_CategoriaNotaEntrada, {{"id_nota", Variant(idNota)}});
  const bool semEstorno = !Q_CategoriaNotaEntrada.IsEmpty() &&
                          Q_CategoriaNotaEntrada.FieldByName("origem").AsString() == "ES" &&
                          Q_CategoriaNotaEntrada.FieldByName("atualiza_estoque_entrada").AsString() == "N" &&
                          Q_CategoriaNotaEntrada.FieldByName("tipo_movimentacao_cancelamento").IsNull();
  const std::string categoria = Q_CategoriaNotaEntrada.FieldByName("sequencial_categoria_entrada").AsString() +
                                "-" + Q_CategoriaNotaEntrada.FieldByName("descricao").AsString();
  Q_CategoriaNotaEntrada.Close();
  if (semEstorno)
    throw Exception(
        "Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de Estorno(Saída) na "
        "Categoria da Nota!\rCategoria de Entrada: " +
        categoria);
  log("Categoria da Nota de Entrada Validada!!", clGreen);
}

void TMontadorTX2NFe::MontarTX2NFe(TNFe& nota) {
  nota.NFe.Clear();
  nota.NFe.Add(kIncluir);
  const TDadosNota dados = lerDadosNota(nota.id_nota);

  abrirQuery(Q_ParametrosVendas, {{"empresa", dados.empresa}});
  const std::string tipoPessoa =
      Q_ParametrosVendas.IsEmpty() ? "" : Q_ParametrosVendas.FieldByName("tipo_pessoa").AsString();
  const int naoEnviaTransp =
      Q_ParametrosVendas.IsEmpty() ? 0 : Q_ParametrosVendas.FieldByName("nao_enviar_transp_op_intermun").AsInteger();
  Q_ParametrosVendas.Close();

  const std::string letraAmbiente = contexto.ambiente.empty() ? "P" : UpperCase(Copy(contexto.ambiente, 1, 1));
  abrirQuery(Q_TagsNFe, {{"id_nota", Variant(nota.id_nota)},
                         {"existeCST900", Variant(existeCST(Q_existeCST900, nota.id_nota) ? 1 : 0)},
                         {"existeCST51", Variant(existeCST(Q_ExisteCST51, nota.id_nota) ? 1 : 0)},
                         {"existeCSTMonofasica", Variant(existeCST(Q_ExisteCSTMonofasica, nota.id_nota) ? 1 : 0)},
                         {"impressora_edoc", Variant(contexto.impressoraEdoc)},
                         {"NAO_ENVIA_TRANSP", Variant(naoEnviaTransp)},
                         {"AMBIENTE", Variant(letraAmbiente)},
                         {"hashCSRT", Variant(hashCSRTNota(dados))}});

  const std::string chave = Copy(Q_TagsNFe.IsEmpty() ? "" : Q_TagsNFe.FieldByName("ID_A03").AsString(), 4, 44);
  if (Trim(chave).empty()) {
    Q_TagsNFe.Close();
    throw Exception("Atenção! A Chave de acesso não foi gerada corretamente!");
  }
  nota.chave_acesso = chave;

  for (Q_TagsNFe.First(); !Q_TagsNFe.Eof(); Q_TagsNFe.Next()) montarNotaTX2(nota, tipoPessoa);
  Q_TagsNFe.Close();

  montarItensTX2NFe(nota, dados);
  montarPagamentosTX2NFe(nota, dados);
  montarEmailTX2NFe(nota);
  nota.NFe.Add(kSalvar);
  gravarArquivoTX2(nota);
}

// One row of the note query: the checks, its field lines and the note-level groups.
void TMontadorTX2NFe::montarNotaTX2(TNFe& nota, const std::string& tipoPessoa) {
  StringList& lista = nota.NFe;
  const Variant id(nota.id_nota);
  validarCategoriaNotaEntrada(nota.id_nota, Q_TagsNFe.FieldByName("tpNF_B11").AsInteger());

  if (tipoPessoa == "F") {
    const data::Field& serie = Q_TagsNFe.FieldByName("serie_B07");
    if (serie.AsInteger() < 920 || serie.AsInteger() > 969)
      throw Exception("Atenção! Série " + serie.AsString() +
                      " não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série entre "
                      "920 e 969");
  }

  AdicionarCamposTX2(lista, Q_TagsNFe);

  for (data::Query& referencia : Q_Referencias) {
    abrirQuery(referencia, {{"id_nota", id}});
    for (referencia.First(); !referencia.Eof(); referencia.Next()) {
      lista.Add(IncluirParte("Nref"));
      AdicionarCamposTX2(lista, referencia);
      lista.Add(SalvarParte("Nref"));
    }
    referencia.Close();
  }

  // The duplicatas go only with an invoice.
  abrirQuery(Q_TagsNFeFatura, {{"id_nota", id}});
  if (!Q_TagsNFeFatura.IsEmpty()) {
    lista.Add(kIncluirCobranca);
    AdicionarCamposTX2(lista, Q_TagsNFeFatura);
    lista.Add(kSalvarCobranca);
    abrirQuery(Q_TagsNFeDuplicatas, {{"id_nota", id}});
    for (Q_TagsNFeDuplicatas.First(); !Q_TagsNFeDuplicatas.Eof(); Q_TagsNFeDuplicatas.Next()) {
      lista.Add(kIncluirCobranca);
      AdicionarCamposTX2(lista, Q_TagsNFeDuplicatas);
      lista.Add(kSalvarCobranca);
    }
    Q_TagsNFeDuplicatas.Close();
  }
  Q_TagsNFeFatura.Close();

  // Export place and contingent observation: the first row only, without block keywords.
  for (data::Query* primeiraLinha : {&Q_TagsNFeExportacao, &Q_ObsCont}) {
    abrirQuery(*primeiraLinha, {{"id_nota", id}});
    if (!primeiraLinha->IsEmpty()) AdicionarCamposTX2(lista, *primeiraLinha);
    primeiraLinha->Close();
  }

  abrirQuery(Q_TagsNFeAutorizaXML, {{"id_nota", id}});
  for (Q_TagsNFeAutorizaXML.First(); !Q_TagsNFeAutorizaXML.Eof(); Q_TagsNFeAutorizaXML.Next()) {
    lista.Add(IncluirParte("AUTXML"));
    AdicionarCamposTX2(lista, Q_TagsNFeAutorizaXML);
    lista.Add(SalvarParte("AUTXML"));
  }
  Q_TagsNFeAutorizaXML.Close();
}

TMontadorTX2NFe::TGruposItens TMontadorTX2NFe::lerGruposItens(int idNota) {
  abrirQuery(Q_GruposItens, {{"id_nota", Variant(idNota)}});
  TGruposItens grupos;
  for (Q_GruposItens.First(); !Q_GruposItens.Eof(); Q_GruposItens.Next()) {
    const std::string grupo = Q_GruposItens.FieldByName("grupo").AsString();
    const int64_t item = Q_GruposItens.FieldByName("id_item_nota").AsLargeInt();
    (grupo == "DI"   ? grupos.di
     : grupo == "EX" ? grupos.exportacao
     : grupo == "DB" ? grupos.drawback
                     : grupos.origemCombustivel)
        .insert(item);
  }
  Q_GruposItens.Close();
  return grupos;
}

void TMontadorTX2NFe::montarItensTX2NFe(TNFe& nota, const TDadosNota& dados) {
  const TGruposItens grupos = lerGruposItens(nota.id_nota);
  abrirQuery(Q_TagsNFeItem, {{"id_nota_fiscal", Variant(nota.id_nota)},
                             {"MODELO_DOC", Variant(dados.modelo)},
                             {"AMBIENTE", Variant(std::string("P"))},
                             {"EMPRESA", dados.empresa}});
  int numeroItem = 0;
  for (Q_TagsNFeItem.First(); !Q_TagsNFeItem.Eof(); Q_TagsNFeItem.Next())
    montarItemTX2NFe(nota.NFe, grupos, ++numeroItem);
  Q_TagsNFeItem.Close();
}

// The current item row: its number, its field lines and its import, export and fuel-origin
// groups.
void TMontadorTX2NFe::montarItemTX2NFe(StringList& lista, const TGruposItens& grupos, int numeroItem) {
  const Variant idItem = Q_TagsNFeItem.Fields(Q_TagsNFeItem.FieldCount() - 1).AsVariant();
  const int64_t item = idItem.IsNullOrEmpty() ? 0 : idItem.AsInt64();
  lista.Add(kIncluirItem);
  // Named as the database names the query's unquoted aliases, in upper case.
  lista.Add("NITEM_H02=" + std::to_string(numeroItem));
  AdicionarCamposTX2(lista, Q_TagsNFeItem);

  if (grupos.di.count(item)) {
    abrirQuery(Q_TagsNFeItemDI, {{"id_item_nota", idItem}});
    if (!Q_TagsNFeItemDI.IsEmpty()) {
      lista.Add(IncluirParte("DI"));
      AdicionarCamposTX2(lista, Q_TagsNFeItemDI);
      abrirQuery(Q_TagsNFeItemDIAdicoes,
                 {{"id_item_nota_di", Q_TagsNFeItemDI.Fields(Q_TagsNFeItemDI.FieldCount() - 1).AsVariant()}});
      for (Q_TagsNFeItemDIAdicoes.First(); !Q_TagsNFeItemDIAdicoes.Eof(); Q_TagsNFeItemDIAdicoes.Next()) {
        lista.Add(IncluirParte("ADI"));
        AdicionarCamposTX2(lista, Q_TagsNFeItemDIAdicoes);
        lista.Add(SalvarParte("ADI"));
      }
      Q_TagsNFeItemDIAdicoes.Close();
      lista.Add(SalvarParte("DI"));
    }
    Q_TagsNFeItemDI.Close();
  }

  if (grupos.exportacao.count(item)) {
    abrirQuery(Q_TagsNFeItemExportacao, {{"id_item_nota", idItem}});
    if (!Q_TagsNFeItemExportacao.IsEmpty()) AdicionarCamposTX2(lista, Q_TagsNFeItemExportacao);
    Q_TagsNFeItemExportacao.Close();
  }

  bool temDrawback = false;
  std::string drawback;
  if (grupos.drawback.count(item)) {
    abrirQuery(Q_buscaDrawBack, {{"id_item_nota", idItem}});
    temDrawback = !Q_buscaDrawBack.IsEmpty() && !Q_buscaDrawBack.Fields(0).IsNull();
    if (temDrawback) drawback = "nDraw_I51=" + ValorTX2(Q_buscaDrawBack.Fields(0).AsString());
    Q_buscaDrawBack.Close();
  }

  // Without exports the item's drawback still goes in a group of its own.
  const bool temExportIndireta = grupos.exportacao.count(item) && [&] {
    abrirQuery(Q_DetExportIndireta, {{"id_item_nota", idItem}});
    return !Q_DetExportIndireta.IsEmpty();
  }();
  if (!temExportIndireta) {
    if (temDrawback) {
      lista.Add(IncluirParte("detExport"));
      lista.Add(drawback);
      lista.Add(SalvarParte("detExport"));
    }
  } else {
    for (Q_DetExportIndireta.First(); !Q_DetExportIndireta.Eof(); Q_DetExportIndireta.Next()) {
      lista.Add(IncluirParte("detExport"));
      if (temDrawback) lista.Add(drawback);
      lista.Add(IncluirParte("ExportInd"));
      AdicionarCamposTX2(lista, Q_DetExportIndireta);
      lista.Add(SalvarParte("ExportInd"));
      lista.Add(SalvarParte("detExport"));
    }
  }
  Q_DetExportIndireta.Close();

  if (grupos.origemCombustivel.count(item)) {
    abrirQuery(Q_TagsNFeItemIndicadorOrigemCombustivel, {{"id_item_nota", idItem}});
    for (Q_TagsNFeItemIndicadorOrigemCombustivel.First(); !Q_TagsNFeItemIndicadorOrigemCombustivel.Eof();
         Q_TagsNFeItemIndicadorOrigemCombustivel.Next()) {
      lista.Add(IncluirParte("LA18"));
      AdicionarCamposTX2(lista, Q_TagsNFeItemIndicadorOrigemCombustivel);
      lista.Add(SalvarParte("LA18"));
    }
    Q_TagsNFeItemIndicadorOrigemCombustivel.Close();
  }

  lista.Add(kSalvarItem);
}

void TMontadorTX2NFe::gravarArquivoTX2(const TNFe& nota) {
  // The stored copy is a convenience for support: a failure to store it never stops a send.
  try {
    Q_GravarArquivoTX2.ParamByName("arquivo").SetValue(Variant(nota.NFe.Text()));
    Q_GravarArquivoTX2.ParamByName("id_nota").SetValue(Variant(nota.id_nota));
    Q_GravarArquivoTX2.ExecSQL();
  } catch (const EDatabaseError&) {
  }
}

}  // namespace korva::edoc
