#pragma once
// A point-of-sale caller's call of the manager's point-of-sale operations, as the library's
// point-of-sale entry point (exports/common) receives it: one operation named as the manager
// names it, with its arguments as NAME=VALUE lines. The call does what a point of sale does with
// the manager: it connects the point-of-sale connection to the module's session, creates the
// manager form (not shown), sets it up for the coupon's company and point of sale
// (setarParametrosEDocNFCe, tcDBE, oePDV), runs the operation with a coupon tape and hands the
// tape's lines back.
//
// Operations and their arguments (cupom: the coupon's id; the company, point of sale and access
// key are the coupon's unless given with empresa, pdv and chave):
//   ConsultarStatusNFCe, ConsultarStatusNFe                        empresa, pdv
//   ConsultaFormaEmissaoNFCE, ConsultaFormaEmissaoNFE,              empresa, pdv
//   ConsultarStatusNFeParametros, verificarManagerAtivoNFCe,
//   CarregarMotivosContingenciaNFCe (one result line per reason)
//   EnviarNFCe, ReenviarNFCe                                        cupom, modo, descricao, motivo,
//                                                                   tipo, usuario, pendente
//   ConsultarNFCe, ResolverNFCe, DescartarNFCe                      cupom, tipo
//   CancelarNFCe                                                    cupom, justificativa, usuario, tipo
//   InutilizarNFCe                                                  empresa, pdv, serie, inicial, final,
//                                                                   motivo, tipo
//   ImprimirNFCe, PreviewNFCe, RecuperarXMLNFCe                      cupom, tipo
//   EnviarEmailNFCe                                                 cupom, emails, tipo
//   SetarModoManagerNFCe, AlterarModoNFeParametros                  empresa, pdv, modo
//   AtualizarTipoEmissaoPDVs                                        empresa, pdv, tipo_emissao, motivo,
//                                                                   forma, usuario, id_usuario
//                                                                   (with InserirLogTipoEmissao)
//   EnviarCFeSAT, ReenviarCFe                                        cupom, modo
//   CancelarCFe                                                     cupom, justificativa, usuario
// modo is the emission mode's code (1 when not given), descricao its name ("Normal"), motivo the
// contingency reason; tipo "NFCE" (default), "NFE" or "CFE".
#include <functional>
#include <string>

#include "platform/base/string_list.h"

namespace korva::edoc {

// The result: 1 for true (or done), 0 for false. Raises for an unknown operation or a missing
// argument, and lets the operation's errors through. Each tape line (and a line "resultado: …"
// with a text result) goes to `saida`.
int ExecutaOperacaoPDV(const std::string& operacao, const StringList& argumentos,
                       const std::function<void(const std::string&)>& saida);

}  // namespace korva::edoc
